/*
 * Answers the clan event's messages: a player's standing, the lists of members and rival clans,
 * and the claims of milestone and rank rewards. Each route runs through `ForMembers`, which reads
 * the clan's id from the packet and calls the handler only for the sender's own clan. Claims are
 * kept by player, week and reward number. Both claim handlers first record the claim and answer
 * it, then send the flags from a fresh `StandingOf`, so that the client sees what was just
 * claimed.
 */
#include "net/records/JsonPayload.h"
#include "server/requests/FittedList.h"
#include "server/requests/Request.h"

#include <QStringList>

namespace brivane {

namespace {

// Numbers for `World::Claim`, clear of those of the players' tournament.
constexpr int kRankReward = 10;
// Milestone i is claimed under 11 + i, so the third one is 13. The numbers from here up belong to
// the milestones, and another kind of reward needs a number below.
constexpr int kFirstMilestoneReward = 11;

constexpr int kPlacesWithBadge = 3;

// Highest score first. The sort is stable, so tied clans keep the order of `World::Clans`, and the
// list of rivals agrees with the place that a rank claim reports.
std::vector<ClanInfo> ClanRanking(World& world) {
    std::vector<ClanInfo> clans = world.Clans();
    std::ranges::stable_sort(clans, std::greater(), &ClanInfo::ClanRaceScore);
    return clans;
}

/// Counted from 1.
template <class List, class Id, class Projection>
int PlaceOf(const List& ranking, const Id& id, Projection projection) {
    // An id that is not in the list gets one more than the last place, such as 6 in a list of
    // five.
    return static_cast<int>(std::ranges::find(ranking, id, projection) - ranking.begin()) + 1;
}

ClanTournamentInfo StandingOf(const Request& request, const ClanInfo& clan) {
    World& world = request.world;
    const Week week = world.ThisWeek();
    // One claim number covers both rank rewards, so their two flags are always equal.
    const int hasRankReward = world.HasClaimed(request.Player(), week.number, kRankReward);
    ClanTournamentInfo info{
        .ETime = week.ClanEventEnd(),
        .ClanRaceScore = clan.ClanRaceScore,
        .ClanUserRaceScore = world.db.Int("SELECT points FROM clan_points WHERE week = ? AND player = ?",
                                          {week.number, request.Player()}),
        .ClaimRewardRankClanTournament = hasRankReward,
        .ClaimRewardRankUserInternal = hasRankReward,
        .ClanSeasonId = week.ClanSeasonId(),
        .ClanGroupId = 1,
        .PointReward = week.ClanMilestones(),
    };
    // Flag i belongs to milestone i, so both lists must keep the same order and length.
    for (int i = 0; i < std::ssize(info.PointReward); ++i)
        info.ClaimRewardMilestoneInternal.push_back(
            world.HasClaimed(request.Player(), week.number, kFirstMilestoneReward + i));
    return info;
}

// Must come after the claim it reports, since it reads the standing anew. The milestone flags
// travel as one text, such as 1|0|0 when only the first of three is claimed.
void ReplyClaims(const Request& request, const ClanInfo& clan) {
    const ClanTournamentInfo info = StandingOf(request, clan);
    QStringList flags;
    for (const int flag : info.ClaimRewardMilestoneInternal)
        flags.append(QString::number(flag));
    request.Reply(CPacket(MT_STATUS_CLAIM_REWARD_CLAN_TOURNAMENT)
                      .WriteInt(info.ClaimRewardRankUserInternal)
                      .WriteText(flags.join('|'))
                      .WriteInt(info.ClaimRewardRankClanTournament));
}

void GetInfo(const Request& request, const ClanInfo& clan) {
    request.Reply(request.Answer().WriteText(JsonPayload::Encode(StandingOf(request, clan))));
}

void ListMembers(const Request& request, const ClanInfo& clan) {
    CPacket answer = request.Answer();
    answer.WriteInt(clan.ClanId)
        .WriteText(clan.ClanName)
        .WriteInt(clan.ClanLogo)
        .WriteInt(clan.ClanRaceScore);
    // `WithEntries` measures the room left after what the packet already holds, so the clan's own
    // fields have to be written before this.
    request.Reply(
        WithEntries(answer, request.world.Members(clan.ClanId), [](CPacket& out, const ClanUserInfo& member) {
            out.WriteText(member.UserName).WriteText(member.RealName);
            out.WriteInt(member.AvatarId).WriteInt(member.BorderId).WriteInt(member.RewardClanTournament);
            out.WriteInt(member.ClanUserRaceScore)
                .WriteInt(member.BattlePass)
                .WriteInt(member.CollectionTitle);
        }));
}

void ListRivals(const Request& request, const ClanInfo&) {
    request.Reply(
        WithEntries(request.Answer(), ClanRanking(request.world), [](CPacket& out, const ClanInfo& rival) {
            out.WriteInt(rival.ClanId).WriteText(rival.ClanName);
            out.WriteInt(rival.ClanRaceScore).WriteInt(rival.MemberCount).WriteInt(rival.ClanLogo);
        }));
}

// Grants everything within reach in one go. The loop stops at the first milestone that is too
// high, so it counts on them rising: with milestones of 10, 20 and 30, a score of 25 would grant
// indexes 0 and 1.
void ClaimMilestones(const Request& request, const ClanInfo& clan) {
    const Week week = request.world.ThisWeek();
    const ClanTournamentInfo info = StandingOf(request, clan);
    // In a week with a clan tournament the player's own points count here and the clan's place
    // counts for the rank reward. In other weeks it is the other way round.
    const int points = week.HasClanTournament() ? info.ClanUserRaceScore : info.ClanRaceScore;
    std::vector<int> granted;
    // A milestone claimed earlier is passed over without ending the loop, so a repeated request is
    // answered with an empty list.
    for (int i = 0; i < std::ssize(info.PointReward) && points >= info.PointReward[i]; ++i)
        if (request.world.Claim(request.Player(), week.number, kFirstMilestoneReward + i))
            granted.push_back(i);
    // The client gets indexes from 0 here, not the claim numbers from 11.
    request.Reply(request.Answer().WriteInt(info.ClanSeasonId).WriteText(JsonPayload::Encode(granted)));
    ReplyClaims(request, clan);
}

void ClaimRankReward(const Request& request, const ClanInfo& clan) {
    World& world = request.world;
    const Week week = world.ThisWeek();
    int memberPlace = 0;
    int clanPlace = 0;
    // The time is tested before the claim, so a request that comes too early does not use up the
    // week's single claim. It is answered with 0 for both places.
    if (world.Now() >= week.ClanEventEnd() && world.Claim(request.Player(), week.number, kRankReward)) {
        if (week.HasClanTournament()) {
            clanPlace = PlaceOf(ClanRanking(world), clan.ClanId, &ClanInfo::ClanId);
            // Each such claim sets the badge anew: place 3 gives it, and place 4 takes away one
            // won before.
            world.db.Run("UPDATE players SET has_badge = ? WHERE id = ?",
                         {int{clanPlace <= kPlacesWithBadge}, request.Player()});
        } else if (StandingOf(request, clan).ClanUserRaceScore > 0) {
            // A member without points never gets here and keeps place 0, though the claim is
            // spent. The place is the position in the order of `World::Members`, where `UserName`
            // holds the player's id as text.
            memberPlace = PlaceOf(world.Members(clan.ClanId), QString::number(request.Player()),
                                  &ClanUserInfo::UserName);
        }
    }
    request.Reply(request.Answer().WriteInt(week.ClanSeasonId()).WriteInt(memberPlace).WriteInt(clanPlace));
    ReplyClaims(request, clan);
}

// Taking the handler as a template argument makes each instance a plain function that fits
// `Routes`. If no clan is found, the request gets no answer at all.
template <void (*Handle)(const Request&, const ClanInfo&)>
void ForMembers(const Request& request) {
    if (const std::optional<ClanInfo> clan = request.world.FindClan(request.ReadOwnClan()))
        Handle(request, *clan);
}

} // namespace

Routes ClanEventRoutes() {
    return {
        {MT_GET_INFO_CLAN_TOURNAMENT, ForMembers<GetInfo>},
        {MT_REQUEST_CLAN_EVENT_INTERNAL, ForMembers<ListMembers>},
        {MT_GET_LIST_CLAN_TOURNAMENT, ForMembers<ListRivals>},
        {MT_CLAIM_REWARD_MILESTONE_CLAN_TOURNAMENT, ForMembers<ClaimMilestones>},
        {MT_GET_REWARD_TOP_CLAN_TOURNAMENT, ForMembers<ClaimRankReward>},
    };
}

} // namespace brivane
