/*
 * Works out a player's standing in the weekly tournament and puts it into packets.
 * `AnnounceSeason` enters the player in the running season, sends its state, and then reports one
 * past season whose top reward is still unclaimed. `SeasonOf` and `PlaceInSeason` only read, and
 * reward claims use them too.
 */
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
    // Reward ids count from 1, so the id is raised before each look-up and the first status is
    // that of reward 1.
    for (int rewardId = 0; int& status : season.rewardStatus)
        status = world.HasClaimed(player, week.number, ++rewardId);
    return season;
}

void AnnounceSeason(World& world, Outbox& outbox, int player) {
    const int week = world.ThisWeek().number;
    // Adding 0 points enters the player without changing the score, so it puts newcomers on the
    // ranking.
    world.AddTournamentPoints(player, 0, week);
    outbox.SendTo(player, SeasonPacket(SeasonOf(world, player)));

    // The client holds one past season at a time, so an older debt waits for a later login.
    const int owedWeek =
        world.db.Int("SELECT max(week) FROM tournament_points WHERE player = ?1 AND week < ?2 AND points > 0 "
                     "AND week NOT IN (SELECT week FROM claims WHERE player = ?1 AND reward = ?3)",
                     {player, week, TournamentInfo::kTopRewardId});
    if (owedWeek != 0)
        outbox.SendTo(player, CPacket(MT_GET_OLD_TOURNAMENT)
                                  .WriteInt(owedWeek)
                                  .WriteInt(PlaceInSeason(world, player, owedWeek)));
}

// The scores and statuses are written without a count, so changing the length of either list
// changes the message's layout.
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

// Ties go to the lower id, so scores of 50, 50 and 20 take places 1, 2 and 3. Players without
// points are not ranked and get 0.
int PlaceInSeason(World& world, int player, int week) {
    return world.db.Int(
        "SELECT place FROM (SELECT player, row_number() OVER (ORDER BY points DESC, player) AS place "
        "FROM tournament_points WHERE week = ? AND points > 0) WHERE player = ?",
        {week, player});
}

} // namespace brivane
