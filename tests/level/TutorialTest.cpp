/*
 * Plays the tutorial lessons from launch to completion and checks what each one accepts, refuses
 * and records. A lesson shows its hint or box, ignores input other than the step it asks for, and
 * sets a flag in the save once finished. That saved flag is the state the tests share with the
 * game: it is what they read to see a lesson done, and some set or wipe it beforehand to choose
 * which lessons appear.
 */
#include "framework/resources/GameResourceManager.h"
#include "level/LevelModule.h"
#include "level/board/BoardController.h"
#include "level/flow/GameController.h"
#include "level/input/InputController.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"

namespace brivane {
namespace {

class Tutorial : public GameTest {
protected:
    // Must be switched off before a test starts a level, or the player helper would skip the very
    // lessons under test.
    Tutorial() { play.skipsLessons = false; }

    // The lesson name completes the save key, as in tutorial_done_DRAG_BLOCK.
    bool IsDone(const QString& lesson) { return Save().GetFlag("tutorial_done_" + lesson); }
    int Moves() { return play.Level().game->Moves(); }

    LevelPlayer play{*this};
};

TEST_F(Tutorial, TheFirstThreeBlocksGoWhereTheLessonSays) {
    LaunchAtLevel(1);
    play.Start();
    const int moves = Moves();
    // Column 2 is not the one asked for, so the drop is refused: no move is spent and the hint
    // stays.
    play.Drop(2);
    EXPECT_EQ(Moves(), moves);
    EXPECT_TRUE(IsShown("dragHint"));

    // The lesson asks for these columns in this order. The tool button is checked before each
    // drop, so it has to stay hidden until the third block has landed.
    for (const int column : {0, 5, 4}) {
        EXPECT_FALSE(IsShown("TOOL_ITEM1"));
        EXPECT_NEAR(CentreOf("moveHere").x(), play.PointOf({column, 0}).x(), 1);
        play.Drop(column);
    }
    EXPECT_EQ(Moves(), moves - 3);
    EXPECT_TRUE(IsShown("TOOL_ITEM1"));
    EXPECT_FALSE(IsShown("moveHere"));
    EXPECT_TRUE(IsDone("DRAG_BLOCK"));
}

TEST_F(Tutorial, WinningBeforeTheDragLessonEndsDoesNotHoldUpTheNextLevel) {
    LaunchAtLevel(1);
    play.Start();
    // The level is won with none of the lesson's drops made; the replay must still bring up the
    // tool button and none of the drag hints.
    play.Win();
    play.Level().game->ReplayLevel();
    play.Settle();
    EXPECT_TRUE(IsShown("TOOL_ITEM1"));
    EXPECT_FALSE(IsShown("moveHere") || IsShown("dragHint"));
}

TEST_F(Tutorial, TheHammerLessonTakesOnlyItsButtonAndThenItsPlus) {
    LaunchAtLevel(3);
    // Two hammers are needed: the lesson spends one, and the last click must still find one to
    // open the aiming window.
    GetServices().resources.SetResourceQuantity(2, ResourceType::TOOL_ITEM1);
    play.Start();
    const int moves = Moves();
    ASSERT_TRUE(IsOpen("TutorialInfoBox"));
    // Neither releasing a block nor tapping another tool may get past the box; the unchanged move
    // count further down confirms the first.
    play.Release(0);
    Click("TOOL_ITEM2");
    EXPECT_TRUE(IsOpen("TutorialInfoBox"));

    Click("TOOL_ITEM1");
    EXPECT_FALSE(IsOpen("TutorialInfoBox"));
    EXPECT_FALSE(IsShown("UIUseBooster/close"));
    // Both taps are off the lesson's target, so the aiming window stays open. It also has no close
    // button during the lesson, which leaves {3, 1} as the way on.
    ClickAt(play.PointOf({3, 2}));
    ClickAt(play.PointOf({3, 9}));
    EXPECT_TRUE(IsOpen("UIUseBooster"));

    ClickAt(play.PointOf({3, 1}));
    play.Settle();
    EXPECT_EQ(Save().GetInt("TOOL_ITEM1"), 1);
    EXPECT_EQ(Moves(), moves);
    EXPECT_TRUE(IsDone("TOOL_ITEM1"));
    EXPECT_FALSE(IsDone("TOOL_ITEM2"));
    Click("TOOL_ITEM1");
    EXPECT_TRUE(IsShown("UIUseBooster/close"));
}

TEST_F(Tutorial, TheBowAndCannonLessonsTakeOnlyTheirLineOfTheirOwnLevels) {
    struct Case {
        int level;
        QString tool;
        Cell outside;
        Cell inside;
    };
    // Bow: {2, 0} is in row 0 and refused, {0, 1} in row 1 is taken. Cannon: {1, 1} is in column 1
    // and refused, {2, 4} in column 2 is taken.
    for (const Case& lesson :
         {Case{6, "TOOL_ITEM2", {2, 0}, {0, 1}}, Case{9, "TOOL_ITEM3", {1, 1}, {2, 4}}}) {
        SCOPED_TRACE(lesson.level);
        // Marks the obstacle explanations as already seen, so that the tool's own lesson is the
        // one that appears.
        for (const char* obstacle : {"CANDY", "WOODEN_BOX", "ICED_CONTAINER"})
            Save().SetFlag(QString("tutorial_done_OBJECTIVE_") + obstacle, true);
        LaunchAtLevel(lesson.level);
        ASSERT_TRUE(StepUntilShown("UnlockBoosterPopup"));
        Step(1);
        Click("UnlockBoosterPopup/claim");
        Restart();
        play.Start();
        const std::string before = play.Board();
        ASSERT_TRUE(IsOpen("TutorialInfoBox"));

        Click(lesson.tool);
        ClickAt(play.PointOf(lesson.outside));
        EXPECT_TRUE(IsOpen("UIUseBooster"));
        ClickAt(play.PointOf(lesson.inside));
        play.Settle();
        EXPECT_NE(play.Board(), before);
        // One left after one use means that two were in stock before it.
        EXPECT_EQ(Save().GetInt(lesson.tool), 1);
        EXPECT_TRUE(IsDone(lesson.tool));
        Quit();
    }
}

TEST_F(Tutorial, AToolLessonWithoutStockComesAgain) {
    LaunchAtLevel(12);
    play.UseLevel(". .\nrrrr bbbb");
    play.Start();
    // With no stock the click leads to the purchase popup instead, and the lesson must not be
    // marked done, or it would not return after the replay below.
    Click("TOOL_ITEM4");
    EXPECT_FALSE(IsOpen("TutorialInfoBox") || IsDone("TOOL_ITEM4"));
    Step(0.3);
    Click("BuyToolBoosterPopup/close");

    GetServices().resources.SetResourceQuantity(1, ResourceType::TOOL_ITEM4);
    play.Level().game->ReplayLevel();
    ASSERT_TRUE(StepUntilShown("TutorialInfoBox"));
    play.Settle();
    Click("TOOL_ITEM4");
    EXPECT_TRUE(IsDone("TOOL_ITEM4"));
}

TEST_F(Tutorial, IceIsExplainedOnceBeforeTheFirstBlock) {
    LaunchAtLevel(10);
    play.UseLevel(". . .\n. . .\n@2rrrr bbbb @2gggg");
    play.Level().game->StartLevel();
    // The explanation must not be up yet at 0.9 s, but must be by 3.9 s.
    Step(0.9);
    EXPECT_FALSE(ShowsText("ICED BLOCK"));
    Step(3);
    // Two iced blocks are on the board, yet the text appears once. The input has no view yet, so
    // no block can be dragged behind the popup.
    EXPECT_EQ(Texts().count("ICED BLOCK"), 1);
    EXPECT_FALSE(play.Level().input->View());

    Click("TutorialPopupExplainObjective/continue");
    play.Settle();
    play.Level().game->ReplayLevel();
    EXPECT_FALSE(IsOpen("TutorialPopupExplainObjective"));
}

TEST_F(Tutorial, TheArrowPointsAtBuildUntilItsSecondPress) {
    // The second press comes either a full second after the first or almost on top of it, and both
    // must finish the lesson.
    for (const double pause : {1.0, 0.05}) {
        // Without wiping the save, the second pass would find the lesson already done.
        Save().DeleteAll();
        LaunchAtLevel(2);
        ASSERT_TRUE(StepUntilShown("TutorialArrowBox/arrow"));
        Step(1);
        Click("ScreenHomeController/play");
        EXPECT_FALSE(IsOpen("SelectBoosterPopup"));

        Click("build");
        Step(pause);
        EXPECT_TRUE(IsOpen("TutorialArrowBox"));
        Click("build");
        Step(1);
        EXPECT_FALSE(IsOpen("TutorialArrowBox"));
        EXPECT_TRUE(IsShown("build"));
        Quit();
    }
}

} // namespace
} // namespace brivane
