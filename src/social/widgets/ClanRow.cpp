/*
 * Builds the row of a clan in a ranking and the text for how full a clan is. The score is passed
 * apart from the clan, so the caller picks which figure a board ranks by.
 */
#include "social/widgets/ClanRow.h"

#include "framework/config/Bootstrap.h"
#include "framework/config/GameGlobalConfig.h"
#include "framework/text/StringFormatCls.h"
#include "net/records/ClanRecords.h"

namespace brivane {

ClanRow RankedClanRow(const Bootstrap& bootstrap, int rank, const ClanInfo& clan, int score, int myClanId) {
    return {.clanId = clan.ClanId,
            .name = clan.ClanName,
            .logo = bootstrap.GetClanLogoSprite(clan.ClanLogo),
            .members = ClanCapacityText(clan.MemberCount),
            .place = RankPlace::Of(bootstrap, rank),
            .score = StringFormatCls::NumberFormat(score),
            .isOwn = clan.ClanId == myClanId};
}

QString ClanCapacityText(int memberCount) {
    return QString("%1/%2").arg(memberCount).arg(GameGlobalConfig::MAX_CLAN_MEMBER_COUNT);
}

} // namespace brivane
