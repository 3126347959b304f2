#include "server/requests/Season.h"

namespace brivane {

TournamentInfo SeasonOf(World& world, int player) {
    const Week week = world.ThisWeek();
    TournamentInfo season{
        .seasonId = week.number,
        .secondsRemaining = std::chrono::duration<double>(week.End() - world.Now()).count(),
        .milestoneScores = {100, 300, 600},
        .groupId = 1,
        .raceScore = world.db.Int("SELECT points FROM tournament_points WHERE week = ? AND player = ?",
                                  {week.number, player}),
    };
    for (int rewardId = 0; int& status : season.rewardStatus)
        status = world.HasClaimed(player, week.number, ++rewardId);
    return season;
}

void AnnounceSeason(World& world, Outbox& outbox, int player) {
    const int week = world.ThisWeek().number;
    world.AddTournamentPoints(player, 0, week);
    outbox.SendTo(player, SeasonPacket(SeasonOf(world, player)));

    const int lastPlayed =
        world.db.Int("SELECT max(week) FROM tournament_points WHERE player = ? AND week < ? AND points > 0",
                     {player, week});
    if (lastPlayed != 0 && !world.HasClaimed(player, lastPlayed, TournamentInfo::kTopRewardId))
        outbox.SendTo(player, CPacket(MT_GET_OLD_TOURNAMENT)
                                  .WriteInt(lastPlayed)
                                  .WriteInt(PlaceInSeason(world, player, lastPlayed)));
}

CPacket SeasonPacket(const TournamentInfo& season) {
    CPacket packet(MT_GET_TOURNAMENT_INFO);
    packet.WriteInt(season.seasonId).WriteDouble(season.secondsRemaining);
    for (const int score : season.milestoneScores)
        packet.WriteInt(score);
    packet.WriteInt(season.groupId).WriteInt(season.raceScore);
    for (const int status : season.rewardStatus)
        packet.WriteInt(status);
    return packet;
}

int PlaceInSeason(World& world, int player, int week) {
    return world.db.Int(
        "SELECT place FROM (SELECT player, row_number() OVER (ORDER BY points DESC, player) AS place "
        "FROM tournament_points WHERE week = ? AND points > 0) WHERE player = ?",
        {week, player});
}

} // namespace brivane
