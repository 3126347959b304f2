/*
 * Serves the star board, the ranking of the running season and the winners of past ones, and takes
 * in tournament points and reward claims. All three lists are read by `ReadRow`, so their queries
 * must select the same thirteen columns in the same order. `Numbered` then ranks the rows by
 * position, from 0 for the two boards and from 1 for the hall of fame. A season is a week's number
 * throughout.
 */
#include "server/requests/FittedList.h"
#include "server/requests/Request.h"
#include "server/requests/Season.h"

namespace brivane {

namespace {

constexpr int kMaxRows = 200;
constexpr int kPlacesOfFame = 3;
constexpr int kSeasonsOfFame = 10;

// Each call takes the next column, and initializers in braces run from left to right, so the
// fields must follow the order of the queries' columns. `Rank` is left to `Numbered`.
UserRankData ReadRow(Database::Row& row) {
    return {.UserId = row.Text(),
            .RealName = row.Text(),
            .Country = row.Text(),
            .Score = row.Int(),
            .GameLevel = row.Int(),
            .AvatarId = row.Int(),
            .BorderId = row.Int(),
            .ClanLogo = row.Int(),
            .ClanId = row.Int(),
            .ClanName = row.Text(),
            .IsBattlePass = row.Int(),
            .IsCollectionTitle = row.Int(),
            .SeasonId = row.Int()};
}

// Counts positions, so rows with equal scores still get different ranks.
std::vector<UserRankData> Numbered(std::vector<UserRankData> rows, int firstRank) {
    for (UserRankData& row : rows)
        row.Rank = firstRank++;
    return rows;
}

// Ties go to the lower player id, as in `PlaceInSeason`, so that a claim reports the place shown
// here. The left join keeps players without a clan, who get -1 for its logo and id.
std::vector<UserRankData> SeasonRows(World& world, int week, int count) {
    return world.db.List("SELECT p.id, p.name, country, points, level, avatar, border, coalesce(logo, -1), "
                         "coalesce(c.id, -1), c.name, has_pass, title, week FROM tournament_points "
                         "JOIN players p ON p.id = player LEFT JOIN clans c ON c.id = clan "
                         "WHERE week = ? ORDER BY points DESC, player LIMIT ?",
                         {week, count}, ReadRow);
}

void GetBoard(const Request& request) {
    const QString country = request.packet.ReadString(CCommon::COUNTRY_LENGTH);
    // Bound as the first condition of the query, where 1 lets every player through and 0 leaves
    // the choice to the country.
    const int isWorld = country == CCommon::WORLD_BOARD;
    // The asker is always on it, as the look-up may have named a country only after the registration.
    const auto rows =
        request.world.db.List("SELECT p.id, p.name, country, stars, level, avatar, border, coalesce(logo, "
                              "-1), coalesce(c.id, -1), c.name, "
                              "has_pass, title, 0 FROM players p LEFT JOIN clans c ON c.id = clan "
                              "WHERE ? OR country = ? OR p.id = ? ORDER BY stars DESC, p.id LIMIT ?",
                              {isWorld, country, request.Player(), kMaxRows}, ReadRow);
    // These rows carry 0 as their season, since stars are not counted by week.
    request.Reply(WithList(request.Answer().WriteInt(isWorld), Numbered(rows, 0)));
}

void GetRanking(const Request& request) {
    // Players whom `AnnounceSeason` entered with 0 points are listed as well.
    const auto rows = SeasonRows(request.world, request.world.ThisWeek().number, kMaxRows);
    request.Reply(WithList(request.Answer(), Numbered(rows, 0)));
}

void GetHallOfFame(const Request& request) {
    World& world = request.world;
    std::vector<UserRankData> rows;
    // Newest season first, without the running one. Weeks in which nobody was entered do not count
    // towards the ten, and the result has at most 10 * 3 = 30 rows.
    for (const int week : world.db.Ints("SELECT DISTINCT week FROM tournament_points WHERE week < ? "
                                        "ORDER BY week DESC LIMIT ?",
                                        {world.ThisWeek().number, kSeasonsOfFame}))
        std::ranges::copy(Numbered(SeasonRows(world, week, kPlacesOfFame), 1), std::back_inserter(rows));
    request.Reply(WithList(request.Answer(), rows));
}

void AddPoints(const Request& request) {
    const int points = request.packet.ReadInt();
    // Zero and negative amounts are refused, so a score cannot be lowered this way.
    if (points > 0)
        request.world.AddTournamentPoints(request.Player(), points, request.world.ThisWeek().number);
    request.ReplyResult(points > 0);
}

void ClaimReward(const Request& request) {
    World& world = request.world;
    const int rewardId = request.packet.ReadInt();
    const int week = request.packet.ReadInt();
    const TournamentInfo season = SeasonOf(world, request.Player());
    // Worked out for milestones too, because the answer carries it in either case. It is 0 for a
    // player without points in that week.
    const int place = PlaceInSeason(world, request.Player(), week);

    const bool isMilestone = rewardId >= 1 && rewardId <= std::ssize(season.milestoneScores);
    // Milestones can be claimed only while their season runs, and the top reward only once its
    // season is over. With 300 points, rewards 1 and 2 are earned at 100 and 300, but 3 needs 600.
    // An unknown id falls to the second case and fails there.
    const bool isEarned =
        isMilestone ? week == season.seasonId && season.raceScore >= season.milestoneScores[rewardId - 1]
                    : rewardId == TournamentInfo::kTopRewardId && week < season.seasonId && place > 0;
    // An unearned reward must not reach `Claim`, which would record it as taken. A second request
    // for the same reward is answered with 0.
    const bool isGranted = isEarned && world.Claim(request.Player(), week, rewardId);
    request.Reply(request.Answer().WriteInt(isGranted).WriteInt(rewardId).WriteInt(week).WriteInt(place));
    // The client's own record of its claims changes only with the season's information.
    if (isGranted)
        request.Reply(SeasonPacket(SeasonOf(world, request.Player())));
}

} // namespace

Routes LeaderboardRoutes() {
    return {
        {MT_GET_RANK_SCORE, GetBoard},
        {MT_GET_RANK_TOURNAMENT, GetRanking},
        {MT_HISTORY_TOURNAMENT2, GetHallOfFame},
        {MT_UPDATE_SCORE_TOURNAMENT, AddPoints},
        {MT_GET_REWARD_IN_TOURNAMENT, ClaimReward},
    };
}

} // namespace brivane
