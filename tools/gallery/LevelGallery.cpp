/*
 * Plays levels on fixed boards and catches the board, its effects and the popups that end a level.
 * Most tests begin with Play(), then act through the LevelPlayer or call the level's controllers
 * directly to reach an ending without playing to it. Fixed steps are matched to animation lengths,
 * so changing an animation shifts what a picture shows. Where the moment depends on play,
 * StepUntil waits for a condition and the assertion ends the test if it never comes.
 */
#include "Gallery.h"
#include "app/GameWindow.h"
#include "level/LevelModule.h"
#include "level/combo/ComboController.h"
#include "level/end/UIPopupCompleteLevel.h"
#include "level/flow/GameController.h"
#include "level/hud/UIGamePlay.h"
#include "support/LevelPlayer.h"

namespace brivane {
namespace {

// Seven columns by eight rows, one token to a cell, with the top three rows empty. It has three
// '#' cells, three '@' cells and two '*' cells, which fits the 3 boxes, 3 iced containers and 2
// candies asked for in Play(), so change both together.
constexpr auto kEveryKind = R"(
    .    .    .    .    .      .      .
    .    .    .    .    .      .      .
    .    .    .    .    .      .      .
    .    ypyb .    .    .      .      oo*v
    ggov oooo .    .    @0pppp .      rgyb
    byby #0   rr*g .    oobb   #1     vpvp
    rrrr ggpp yvob vrvr @1bbyy @2grgr #2
    vvob ybyb gggg yyyy bbbb   vvvv   pppp)";

class LevelGallery : public Gallery {
protected:
    // The board has to be swapped in after the launch and before Start(). The presets fix the
    // first pieces, so that the pictures come out alike from run to run. A test that wants to run
    // out passes a smaller number of moves.
    void Play(int moves = 18) {
        using enum ObjectiveType;
        LaunchAtLevel(16);
        play.UseLevel(kEveryKind,
                      {.moves = moves,
                       .objectives = {{JELLY, 24}, {WOODEN_BOX, 3}, {CANDY, 2}, {ICED_CONTAINER, 3}},
                       .presets = {"vryy", "bbpo"}});
        play.Start();
        Step(0.3);
    }

    LevelPlayer play{*this};
};

TEST_F(LevelGallery, UIGamePlay) {
    Play();
    Press(play.PointOf({5, 4}));
    Step(0.6);
    // The drag passes through column 4 on its way from 5 to 3, and one frame is run so that the
    // picture shows the last move.
    MoveTo(play.PointOf({4, 4}));
    MoveTo(play.PointOf({3, 4}));
    StepFrame();
    Snap("UIGamePlay");
    Release(play.PointOf({3, 4}));
    Step(0.62);
    Snap("UIGamePlay-collapse");
    Step(0.3);
    Snap("UIGamePlay-burst");
    ASSERT_TRUE(StepUntil([&] { return play.Level().combo->ConsecutiveCount() == 2; }));
    Step(0.3);
    Snap("UIGamePlay-cascade");
}

TEST_F(LevelGallery, ComboChain) {
    LaunchAtLevel(16);
    // Built to clear three times from one drop. The rrbb piece lands in column 3 beside rrrr and
    // red clears; gggg falls beside the other gggg and green clears; bbbb then falls beside the
    // blue left from the piece. That makes the count of 3 awaited below.
    play.UseLevel(". . . . . .\n. . . . . .\n. . . . . .\n. . bbbb . . .\n. . gggg . . .\n. gggg rrrr . . .",
                  {.presets = {"rrbb"}});
    play.Start();
    play.Release(3);
    ASSERT_TRUE(StepUntil([&] { return play.Level().combo->ConsecutiveCount() == 3; }));
    Step(0.08);
    Snap("FxCombo-chain");
    Step(0.25);
    Snap("FxCombo-chain-replaced");
}

TEST_F(LevelGallery, DragPastTheEdge) {
    Play();
    Step(0.25);
    const QPoint start = play.PointOf({3, 4});
    Press(start);
    Step(0.2);
    // The last pixel inside the window, since x runs from 0 to width - 1.
    MoveTo({Window().width() - 1, start.y()});
    StepFrame();
    Snap("UIGamePlay-drag-edge");
    // Over the frame, which still means the outer column.
    const int columnWidth = play.PointOf({1, 0}).x() - play.PointOf({0, 0}).x();
    // Six tenths of a column to the left: with columns 50 pixels wide, 30 pixels. The
    // multiplication comes first because 6 / 10 alone is 0 in integers.
    MoveTo({play.PointOf({0, 0}).x() - columnWidth * 6 / 10, start.y()});
    StepFrame();
    Snap("UIGamePlay-drag-frame");
}

TEST_F(LevelGallery, FirstLevel) {
    LaunchAtLevel(1);
    play.Start();
    play.Level().ui->ShowInGameNotification("Not available!");
    Step(0.4);
    Snap("UIGamePlay-level1");
}

TEST_F(LevelGallery, Quitting) {
    // With a streak to lose, quitting goes through a warning first, and PopupQuit follows once
    // that is accepted.
    Save().SetInt("Winstreak", 6);
    Play();
    Click("PopupSetting/settings");
    Step(0.3);
    Click("PopupSetting/music");
    Step(0.2);
    Snap("PopupSetting");
    Click("PopupSetting/quit");
    Step(0.3);
    Snap("PopupWarningWinStreak");
    Click("PopupWarningWinStreak/giveUp");
    Step(0.3);
    Snap("PopupQuit");
}

TEST_F(LevelGallery, Winning) {
    Play();
    play.Level().game->WinLevel();
    Step(1.75);
    Snap("UIGamePlay-complete");
    play.WaitFor("UIWin");
    Step(0.5);
    Snap("UIWin");
    Click("UIWin/next");
    ASSERT_TRUE(StepUntilShown("ScreenHomeController"));
    Step(1.6);
    Snap("VFXController");
    Step(0.5);
    Snap("VFXController-landing");
}

TEST_F(LevelGallery, Losing) {
    // With a single move, the one drop below uses up the last and the level fails.
    Play(1);
    play.Drop(0);
    Step(1.2);
    Snap("PopupOutOfMove-announcement");
    play.WaitFor("PopupOutOfMove");
    Snap("PopupOutOfMove");
    Click("PopupOutOfMove/close");
    play.WaitFor("UILose");
    Snap("UILose");
}

TEST_F(LevelGallery, PopupOutOfSpace) {
    Play();
    play.Level().ui->ShowLose(TypeFailed::OUT_OF_SPACE);
    play.WaitFor("PopupOutOfSpace");
    Snap("PopupOutOfSpace");
}

TEST_F(LevelGallery, UIPopupCompleteLevel) {
    Play();
    // Built here rather than reached through play. It is destroyed when the test body ends, before
    // the fixture is torn down.
    UIPopupCompleteLevel popup(GetServices());
    popup.Show(true);
    Step(1.5);
    Snap("UIPopupCompleteLevel");
}

} // namespace
} // namespace brivane
