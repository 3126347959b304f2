/*
 * Turns one server record into a filled row, the same way for the player boards and the tournament
 * lists. The row's chest is left empty here, and the tournament ranking sets it afterwards.
 */
#include "social/leaderboard/RankingRow.h"

#include "framework/config/Bootstrap.h"
#include "framework/user/UserController.h"
#include "net/records/PlayerRecords.h"

namespace brivane {

RankingRow RankingRow::From(const Bootstrap& bootstrap, const UserController& user,
                            const UserRankData& data) {
    // A negative clan id means no clan; the logo is then looked up with -1, whatever ClanLogo
    // holds.
    const bool isMember = data.ClanId >= 0;
    return {.rank = data.Rank,
            .place = RankPlace::Of(bootstrap, data.Rank),
            .player = {.userId = data.UserId,
                       .name = data.RealName,
                       .avatarId = data.AvatarId,
                       .frameId = data.BorderId,
                       .hasPass = data.IsBattlePass == 1,
                       .isMe = data.UserId == user.UserId()},
            .clan = {.name = isMember ? data.ClanName : "No clan",
                     .logo = bootstrap.GetClanLogoSprite(isMember ? data.ClanLogo : -1),
                     .isMember = isMember},
            .score = data.Score,
            .level = data.GameLevel,
            .isVacant = false};
}

} // namespace brivane
