/*
 * Plays whole levels and checks what their results do to the features on the home screen.
 * LevelPlayer starts a level and ends it in a win or a loss; going home then updates the open
 * features, and the tests read the outcome from the save, the controllers and the menu buttons.
 * The starting level decides which features are open.
 */
#include "ProgressionsTest.h"

#include "level/LevelModule.h"
#include "level/flow/GameController.h"
#include "support/LevelPlayer.h"

namespace brivane {
namespace {

TEST_F(ProgressionsTest, AWinFeedsOnlyTheFeaturesThatAreOpen) {
    hasWindow = false;
    LaunchAtLevel(5);
    LevelPlayer play(*this);
    play.Start();
    play.WinAndGoHome();
    EXPECT_EQ(Save().GetInt("PIGGYBANK_COIN", 0), 150);
    // The keys must be absent, not merely zero: a closed feature saves no progress that would
    // count once it opens.
    for (const char* key :
         {"SEASON_PASS_POINT", "LUCKY_WHEEL_CURRENT_POINT", "WEEKLY_TASK_1_CURRENT_PROGRESS"})
        EXPECT_FALSE(Save().HasKey(key)) << key;

    // The button counts up once the coins have flown to it.
    const MenuButton& piggy = HomeButton("PiggyBankMenuButton");
    EXPECT_EQ(piggy.Caption(), "0");
    EXPECT_TRUE(StepUntil([&] { return piggy.Caption() == "150"; }, 8));
}

TEST_F(ProgressionsTest, WinsCountAndLossesDoNot) {
    hasWindow = false;
    LaunchAtLevel(10000);
    LevelPlayer play(*this);
    play.UseLevel(". . .\n. . .\n. . .", {.moves = 12});
    // Three wins and one loss: the wheel's 9 points are 3 for each win, and the first weekly task
    // stands at 3, so the loss added nothing to either.
    for (const bool wins : {true, true, false, true}) {
        play.Start();
        wins ? play.WinAndGoHome() : play.LoseAndGoHome();
    }
    EXPECT_EQ(Features().seasonPass.BPLevel(), 2);
    EXPECT_EQ(Features().luckyWheel.CurrentPoint(), 9);
    EXPECT_EQ(Save().GetInt("WEEKLY_TASK_1_CURRENT_PROGRESS", 0), 3);
    EXPECT_GE(Save().GetInt("WEEKLY_TASK_3_CURRENT_PROGRESS", 0), 36);
    EXPECT_EQ(Save().GetInt("WEEKLY_TASK_4_CURRENT_PROGRESS", 0), 1);
    EXPECT_EQ(Save().GetInt("WEEKLY_TASK_5_CURRENT_PROGRESS", 0), 0);
}

TEST_F(ProgressionsTest, AHardWinCountsAndTheTasksGreetThePlayerAtHome) {
    LaunchAtLevel(1000);
    LevelPlayer play(*this);
    int level = 1000;
    // Searches upwards for the first level that is not NORMAL, because ordinary wins leave the
    // fifth task at 0.
    while (play.Level().game->levels.Load(level)->LevelType == LevelType::NORMAL)
        ++level;
    Save().SetInt("CURRENT_LEVEL", level);
    EXPECT_FALSE(IsOpen("WeeklyTaskPopup"));

    play.Start();
    play.WinAndGoHome();
    EXPECT_TRUE(IsOpen("WeeklyTaskPopup"));
    EXPECT_EQ(Save().GetInt("WEEKLY_TASK_5_CURRENT_PROGRESS", 0), 1);
    Step(1);
    play.Start();
    EXPECT_FALSE(IsOpen("WeeklyTaskPopup"));
}

TEST_F(ProgressionsTest, ReachingTheUnlockLevelOpensTheFeaturesInTheSameRun) {
    hasWindow = false;
    LaunchAtLevel(999);
    const QStringList buttons{"SeasonPassMenuButton", "WeeklyTaskMenuButton", "EndlessTreasureMenuButton"};
    for (const QString& button : buttons)
        EXPECT_FALSE(HomeButton(button).IsActive());

    LevelPlayer play(*this);
    play.Start();
    play.WinAndGoHome();
    for (const QString& button : buttons)
        EXPECT_TRUE(HomeButton(button).IsActive());
    // The season ends at a midnight 30 dates ahead. Shortly after noon that leaves 29 days and a
    // little under 12 hours, and the caption drops the minutes.
    EXPECT_EQ(HomeButton("SeasonPassMenuButton").Caption(), "29d11h");
    EXPECT_FALSE(HomeButton("LuckyWheelMenuButton").IsActive());
    // The win that opens these features already counts for them.
    EXPECT_EQ(Features().seasonPass.BPLevel(), 1);
    EXPECT_EQ(Save().GetInt("WEEKLY_TASK_1_CURRENT_PROGRESS", 0), 1);

    // A win counts for the week in which the level ends.
    play.Start();
    clock.Advance(std::chrono::days{7});
    play.WinAndGoHome();
    // The new week clears the earlier win before this one is added, so the count is 1 and not 2.
    EXPECT_EQ(Save().GetInt("WEEKLY_TASK_1_CURRENT_PROGRESS", 0), 1);
}

} // namespace
} // namespace brivane
