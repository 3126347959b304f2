/*
 * Checks the weekly tasks: progress earns stars, stars open chests, and a new week beginning on
 * Monday clears both. Some tests drive the controller without a window and move the clock across
 * the week's end, while others watch the popup hand in its stars. The week rolls over when home is
 * entered, so the tests enter it after moving the clock.
 */
#include "ProgressionsTest.h"

#include "framework/requests/HomeRequests.h"

namespace brivane {
namespace {

using namespace std::chrono_literals;

class WeeklyTasks : public ProgressionsTest {
protected:
    WeeklyTaskController& Weekly() { return Features().weeklyTasks; }
    void Finish(int taskId) {
        Weekly().UpdateTaskProgress(taskId, Weekly().Config().taskInfos[taskId].targetNumber);
    }
    // A smaller value is higher on the screen, so ascending values mean rows from top to bottom.
    int TopOf(int taskId) { return CentreOf(QString("weeklyTask%1").arg(taskId)).y(); }
};

TEST_F(WeeklyTasks, StarsArePaidOnceAndMondayStartsOver) {
    hasWindow = false;
    LaunchAtLevel(1000);
    EXPECT_EQ(Save().GetString("WEEKLY_TASK_ENDTIME"), "01/12/2026 00:00:00");
    EXPECT_EQ(Save().GetInt("WEEKLY_TASK_0_CURRENT_PROGRESS", 0), 1);

    Finish(4);
    Restart();
    Finish(4);
    // One star comes with the launch itself and four from task 4; finishing that task again after
    // the restart adds none.
    EXPECT_EQ(Weekly().ThisWeekStars(), 1 + 4);
    EXPECT_TRUE(Weekly().TryClaimWeeklyReward(0));
    EXPECT_FALSE(Weekly().TryClaimWeeklyReward(0));

    clock.Advance(5 * 24h);
    GetServices().home.EnterHome();
    EXPECT_EQ(Save().GetString("WEEKLY_TASK_ENDTIME"), "01/19/2026 00:00:00");
    EXPECT_EQ(Weekly().ChestState(0), RewardState::Locked);
    Finish(4);
    EXPECT_TRUE(Weekly().TryClaimWeeklyReward(0));
}

/// How far the clock goes back: from half of that past a Monday's midnight, to the Sunday before.
class WeeklyClockBack : public WeeklyTasks, public testing::WithParamInterface<std::chrono::minutes> {};

TEST_P(WeeklyClockBack, AcrossMondayKeepsTheWeekJustBegun) {
    hasWindow = false;
    const std::chrono::minutes back = GetParam();
    LaunchAtLevel(1000);
    // From Wednesday noon to Monday 12 January.
    clock.Advance(4 * 24h + 12h + back / 2);
    GetServices().home.EnterHome();
    ASSERT_EQ(Save().GetString("WEEKLY_TASK_ENDTIME"), "01/19/2026 00:00:00");
    Finish(4);
    Quit();

    clock.Advance(-back);
    Launch();
    EXPECT_EQ(Weekly().ThisWeekStars(), 1 + 4);
    clock.Advance(back);
    GetServices().home.EnterHome();
    EXPECT_EQ(Weekly().ThisWeekStars(), 1 + 4);
    EXPECT_EQ(Save().GetString("WEEKLY_TASK_ENDTIME"), "01/19/2026 00:00:00");
}

// A clock corrected by a few minutes, a flight west on a Monday morning, and a clock set back for a session.
INSTANTIATE_TEST_SUITE_P(WeeklyTasks, WeeklyClockBack, testing::Values(10min, 22h, std::chrono::days{10}));

TEST_F(WeeklyTasks, FinishedTasksHandInTheirStarsWhichOpenChests) {
    LaunchAtLevel(1000);
    Finish(4);
    Finish(6);
    const int coins = Coins();
    Open("WeeklyTaskMenuButton");
    // From Wednesday noon to Monday midnight is 4 days 12 hours; the moments since launch bring
    // the text down to 4d11h.
    EXPECT_TRUE(ShowsText("Reset in: 4d11h", "WeeklyTaskPopup"));
    EXPECT_TRUE(ShowsText("0/20", "stars"));
    EXPECT_LT(TopOf(6), TopOf(1));
    Step(5.2);
    // The launch's 1, task 4's 4 and task 6's 5 stars make 10. Finished rows start above the open
    // ones and drop below them once handed in.
    EXPECT_TRUE(ShowsText("10/20", "stars"));
    EXPECT_THAT((std::vector{TopOf(1), TopOf(5), TopOf(0), TopOf(4), TopOf(6)}),
                testing::Truly([](const auto& tops) { return std::ranges::is_sorted(tops); }));

    for (const char* chest : {"chest0", "chest1"}) {
        Click(chest);
        CloseReward("OpenChestPopup");
    }
    EXPECT_EQ(Coins(), coins + 350);
    EXPECT_EQ(HomeButton("WeeklyTaskMenuButton").Badge(), "");
    Click("chest2");
    EXPECT_TRUE(IsOpen("ChestInfoBubble"));
    EXPECT_EQ(Coins(), coins + 350);
}

TEST_F(WeeklyTasks, ClosingWhileStarsFlyLosesNothing) {
    LaunchAtLevel(1000);
    Open("WeeklyTaskMenuButton");
    // Stops in mid-flight, so that the close interrupts stars not yet counted in the label.
    ASSERT_TRUE(StepUntil([&] { return Weekly().popup.FlyingStars()->Count() == 2; }));
    Click("WeeklyTaskPopup/close");
    Open("WeeklyTaskMenuButton");
    EXPECT_TRUE(ShowsText("1/20", "stars"));
    EXPECT_TRUE(Weekly().popup.CanScroll());
    EXPECT_EQ(Weekly().popup.FlyingStars()->Count(), 0);

    // Passes the week's end, 4.5 days ahead, with the popup still open.
    Skip(5 * 24h);
    EXPECT_TRUE(ShowsText("Ended", "WeeklyTaskPopup"));
}

} // namespace
} // namespace brivane
