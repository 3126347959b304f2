/*
 * Plays levels for tests, either through the window or by calling the level's own controllers.
 * Start enters the level and Settle waits until the board rests; Drop repeats that wait after each
 * block. The win and lose shortcuts change the game directly, wait for the popups that follow and
 * press their buttons through Invoke. Everything that touches the level goes through the harness's
 * running game, so a launch must come first.
 */
#include "support/LevelPlayer.h"

#include "app/GameWindow.h"
#include "board/level/LevelFile.h"
#include "board/plain/VirtualBoard.h"
#include "framework/requests/HomeRequests.h"
#include "framework/ui/ScreenStack.h"
#include "framework/ui/ZLBasePopUp.h"
#include "level/LevelModule.h"
#include "level/board/BoardController.h"
#include "level/flow/GameController.h"
#include "level/input/InputController.h"
#include "level/stage/BoardCamera.h"
#include "support/BoardSketch.h"
#include "support/GameHarness.h"
#include "support/StoreActions.h"

#include <gtest/gtest.h>

namespace brivane {

LevelModule& LevelPlayer::Level() const {
    return game_.GetGame().Level();
}

void LevelPlayer::UseLevel(std::string_view sketch, const LevelFixture& fixture) {
    DataLevel level = BoardSketch::Parse(sketch);
    level.MaxMove = fixture.moves;
    level.Objectives = fixture.objectives;
    level.JellyColorKeyInUses.assign(JELLY_COLORS.begin(), JELLY_COLORS.end());
    for (const std::string& word : fixture.presets)
        level.PresetSpawnBlocks.push_back(BoardSketch::ParseKeys(word));
    // The level is written out as file text, so the game loads it through its own reader. The
    // lambda keeps a copy, because it is called after this method has returned. A relaunch builds
    // a new game, which needs this call again.
    const QByteArray text = QByteArray::fromStdString(LevelFile::Write(level));
    Level().game->levels.SetReader([text](const QString&) { return text; });
}

void LevelPlayer::Start() {
    // Has to be saved before the level opens, or a lesson could get in the way of the moves that
    // follow.
    if (skipsLessons)
        for (const QString lesson : {"DRAG_BLOCK", "TOOL_ITEM1", "TOOL_ITEM2", "TOOL_ITEM3", "TOOL_ITEM4",
                                     "OBJECTIVE_CANDY", "OBJECTIVE_ICED_CONTAINER", "OBJECTIVE_WOODEN_BOX",
                                     "BUILDING_FEATURE_HOME", "BUILDING_FEATURE_IN_PROGRESS"})
            game_.Save().SetInt("tutorial_done_" + lesson, 1);
    game_.GetServices().home.EnterGameplay();
    Settle();
}

void LevelPlayer::Release(int column) {
    const ViewBoard& board = Level().board->GetViewBoard();
    // Aims at the middle row. With a window, the drag starts in the middle column, which is 2 on a
    // board five wide, and crosses to the target in three moves; without one, the pointer goes
    // down and up right on the target.
    const Cell target{column, board.BoardSizeY() / 2};
    if (game_.hasWindow) {
        // Or it would pass for the second half of a double click on whatever was clicked last.
        game_.Step(0.25);
        return game_.Drag(PointOf({board.BoardSizeX() / 2, target.y}), PointOf(target), 0.05);
    }
    const QPointF point = ToPoint(Level().camera->WorldToStage(board.GetWorldPosition(target)));
    Level().input->OnPointerDown(0, point);
    Level().input->OnPointerUp(0, point);
}

void LevelPlayer::Drop(int column) {
    Release(column);
    Settle();
}

void LevelPlayer::Settle() {
    LevelModule& level = Level();
    // A quiet board is not enough, since it may be quiet just before the next block arrives.
    // Either that block is waiting, or the level has ended and none will come.
    EXPECT_TRUE(game_.StepUntil(
        [&] { return !level.board->IsBusy() && (level.input->View() || level.game->IsLevelOver()); }, 60));
    // The lose check polls too, and may come a frame behind the block.
    game_.StepFrame();
}

void LevelPlayer::Win() {
    Level().game->WinLevel();
    WaitFor("UIWin");
}

void LevelPlayer::Lose() {
    // Takes away exactly the moves that are left: with 7 remaining it adds -7.
    Level().game->AddMove(-Level().game->Moves());
    WaitFor("PopupOutOfMove");
    Invoke("PopupOutOfMove", "OnClickClose");
    // This warning does not have to appear, so it is answered only if the frame run by the last
    // Invoke has opened it.
    if (game_.IsOpen("PopupWarningWinStreak"))
        Invoke("PopupWarningWinStreak", "OnClickGiveUp");
    WaitFor("UILose");
}

void LevelPlayer::WinAndGoHome() {
    Win();
    Invoke("UIWin", "OnClickNext");
}

void LevelPlayer::LoseAndGoHome() {
    Lose();
    Invoke("UILose", "OnClickClose");
}

void LevelPlayer::WaitFor(const char* popup) {
    // A screen that is not there gives a null cast and counts as not ready. A panel still scaling
    // in is not at 1 yet, and a click on it could miss.
    const auto isReady = [&] {
        auto* screen = qobject_cast<ZLBasePopUp*>(game_.GetServices().screens.FindActive(popup));
        return screen && screen->Panel()->ScaleX() == 1;
    };
    EXPECT_TRUE(game_.StepUntil(isReady)) << popup << " did not open";
}

QPoint LevelPlayer::PointOf(Cell cell) const {
    const Vec2 point = Level().camera->WorldToStage(Level().board->GetViewBoard().GetWorldPosition(cell));
    const QQuickItem& stage = *game_.Window().Stage();
    // Stage points count from the centre with y upwards, items from the top left with y downwards.
    // On a stage of 540 by 960, the point (100, 50) becomes (370, 430).
    return stage.mapToScene({stage.width() / 2 + point.x, stage.height() / 2 - point.y}).toPoint();
}

std::string LevelPlayer::Board() const {
    const ViewBoard& board = Level().board->GetViewBoard();
    return BoardSketch::Draw(DescribeItems(board), board.BoardSizeX(), board.BoardSizeY());
}

// Calls the screen's action by name, and a name that the screen does not offer fails the test. The
// frame afterwards gives an ad sheet the chance to open, and it is watched at once so that callers
// find the next screen uncovered.
void LevelPlayer::Invoke(const char* screen, const char* action) {
    EXPECT_TRUE(QMetaObject::invokeMethod(game_.GetServices().screens.FindActive(screen), action));
    game_.StepFrame();
    if (game_.IsOpen("AdSheet"))
        WatchAd(game_);
}

} // namespace brivane
