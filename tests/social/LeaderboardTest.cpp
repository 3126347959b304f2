/*
 * Plays the tournament and ranking pages against a test server that starts without other players.
 * Each test seeds points or profiles in the server's world, enters, opens the home screen's
 * leaderboard tab and then checks texts, coins and the number of requests sent. Two tests push
 * answers straight into the client's packet signals instead, to get data the server would not
 * produce. Seeding through `me` has to follow Enter(), which is what sets it.
 */
#include "SocialTest.h"

#include "engine/Scheduler.h"

namespace brivane {
namespace {

using testing::IsSupersetOf;

class Leaderboard : public SocialTest {
protected:
    // Points go to the week the server's world is in at the moment of the call, so advancing the
    // clock by seven days afterwards turns them into last season's.
    void AddPoints(int player, int points) {
        World().AddTournamentPoints(player, points, World().ThisWeek().number);
    }
};

TEST_F(Leaderboard, AShortRankingIsFilledUpAndAReachedMilestonePaysOnce) {
    windowSize = {400, 1200};
    Enter();
    for (const auto& [name, points] : {std::pair{"Ann", 500}, {"Bob", 400}, {"Cy", 300}})
        AddPoints(AddPlayer(name), points);
    AddPoints(me, 150);
    OpenLeaderboard(*this);
    EXPECT_THAT(Texts("top1"), IsSupersetOf({"Ann", "500"}));
    EXPECT_TRUE(ShowsText("4", "PanelTournamentUI/" + GetServices().user.UserName()));
    // Ann, Bob, Cy and the player take four of ten rows, which leaves six to be filled with
    // placeholders.
    EXPECT_EQ(Texts("PanelTournamentUI").count("Finding Opponent"), 6);
    EXPECT_THAT(Texts("PanelTournamentUI"), IsSupersetOf({"5", "10"}));

    const int coins = Coins();
    Tap("PanelTournamentUI/milestone1");
    EXPECT_EQ(Coins(), coins + 100);
    Dismiss("RewardPopup");
    // Milestone 1 is now claimed and milestone 2 lies beyond 150 points, so both taps may only
    // explain the chest. Tapping myScore in between gives the next round a bubble of its own to
    // open.
    for (const QString milestone : {"milestone1", "milestone2"}) {
        Tap("PanelTournamentUI/" + milestone);
        EXPECT_TRUE(IsOpen("ChestInfoBubble"));
        Tap("PanelTournamentUI/myScore");
    }
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Sent(MT_GET_REWARD_IN_TOURNAMENT), 1);
}

TEST_F(Leaderboard, ABoardIsFetchedOncePerPeriodAndLeadsToProfiles) {
    Save().SetString("COUNTRY_CODE", "PT");
    Save().SetString("COUNTRY_NAME", "Portugal");
    AddPlayer("Ann");
    Enter();
    OpenLeaderboard(*this);
    for (const char* tab : {"Players", "Clans", "Players"})
        Tap(QString("LeaderboardUI/") + tab);
    EXPECT_EQ(Sent(MT_GET_RANK_SCORE), 1);

    Tap("PanelLeaderBoardUI/" + GetServices().user.UserName());
    EXPECT_FALSE(IsOpen("ClickUserBubble"));
    Tap("PanelLeaderBoardUI/Ann");
    Tap("ClickUserBubble/profile");
    EXPECT_TRUE(ShowsText("Ann", "PlayerProfilePopup"));
    Tap("PlayerProfilePopup/close");

    Tap("PanelLeaderBoardUI/Portugal");
    // Index 1 is the second request: switching tabs before this sent nothing new. Ann has no
    // country set, so she must vanish from this board.
    EXPECT_EQ(server.Requests(MT_GET_RANK_SCORE).at(1).ReadString(3), "PT");
    EXPECT_FALSE(IsShown("PanelLeaderBoardUI/Ann"));

    // One second at scale 300 ages the fetched boards by about five minutes of game time, after
    // which World has to be requested again.
    GetServices().scheduler.SetTimeScale(300);
    Step(1);
    GetServices().scheduler.SetTimeScale(1);
    Enter();
    Tap("PanelLeaderBoardUI/World");
    EXPECT_EQ(Sent(MT_GET_RANK_SCORE), 3);
}

TEST_F(Leaderboard, WinningLastSeasonIsCountedPaidOnceAndRemembered) {
    Enter();
    AddPoints(me, 50);
    AddPoints(AddPlayer("Ann"), 20);
    const int coins = Coins();
    clock.Advance(std::chrono::days{7});
    // The first start proves the prize arrives; the second proves that neither the 2000 coins nor
    // the win count is added again.
    for (int start = 0; start < 2; ++start) {
        Restart();
        Enter();
        EXPECT_EQ(Save().GetInt("COUNT_TOP1_TOURNAMENT"), 1);
        EXPECT_EQ(Coins(), coins + 2000);
    }
    OpenLeaderboard(*this);
    Tap("LeaderboardUI/Hall of Fame");
    EXPECT_TRUE(ShowsText(GetServices().user.UserName(), "Season 6/top1"));
    EXPECT_TRUE(ShowsText("Ann", "Season 6/top2"));
}

TEST_F(Leaderboard, SenselessRanksScoresAndStatusesShowNothing) {
    Enter();
    OpenLeaderboard(*this);
    LeaderboardSignals& answers = Packets().leaderboard;
    // The own score of 50 lies above every milestone here, so a bar width of 0 comes from
    // rejecting the data and not from a low score.
    answers.TournamentInfoReceived({.seasonId = 1,
                                    .secondsRemaining = INFINITY,
                                    .milestoneScores = {5, 9, 0},
                                    .rewardStatus = {7, -1, 1}});
    answers.OwnRankReceived({.Score = 50});
    const std::vector<UserRankData> rows(4, {.UserId = "x", .RealName = "Odd", .Rank = -5});
    answers.RankingReceived(rows);
    answers.HistoryReceived(rows);

    EXPECT_EQ(GetGame().Social().LeaderboardPage().panelTournament.BarWidth(), 0);
    EXPECT_EQ(Find("PanelTournamentUI/milestone1")->property("offset"), 0);
    EXPECT_EQ(Find("PanelTournamentUI/milestone1")->property("name"), "");
    EXPECT_EQ(Find("PanelTournamentUI/milestone2")->property("name"), "");
    EXPECT_FALSE(IsShown("PanelTournamentUI/Odd/chest"));
    EXPECT_EQ(Find("PanelTournamentUI/Odd")->property("place").value<RankPlace>(), RankPlace());
}

TEST_F(Leaderboard, ALongBoardScrollsToItsEndOnAHandfulOfRows) {
    Enter();
    OpenLeaderboard(*this);
    Tap("LeaderboardUI/Players");
    std::vector<UserRankData> rows;
    for (int rank = 0; rank < 200; ++rank)
        rows.push_back({.RealName = QString("P%1").arg(rank + 1), .Rank = rank});
    // Ranks count from 0 in the packet and from 1 on screen: rank 199 is P200 and shows "200". The
    // empty answer that follows must not clear the rows already received.
    Packets().leaderboard.WorldBoardReceived(rows);
    Packets().leaderboard.WorldBoardReceived({});

    for (int swipes = 0; swipes < 60 && !IsShown("PanelLeaderBoardUI/P200"); ++swipes) {
        Drag({270, 780}, {270, 280}, 0.1);
        Step(0.3);
    }
    EXPECT_TRUE(ShowsText("200", "PanelLeaderBoardUI/P200"));
    // Far fewer than 200 row items may exist, so rows have to be reused while scrolling.
    EXPECT_LT(Find("PanelLeaderBoardUI/list")->childItems().first()->childItems().size(), 30);
    EXPECT_FALSE(IsOpen("ClickUserBubble"));
}

} // namespace
} // namespace brivane
