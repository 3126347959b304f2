/*
 * Runs a level from start to end by moving phase_ between idle, playing, failed, continuing and
 * won. The constructor ties the board, the input, the dice, the tools and the end popups to the
 * methods here. A drop uses a move, counted pieces lower the objectives, and once the board is
 * idle IECheckLose decides whether play goes on. WinLevel and LoseLevel act only while playing,
 * and start IELevelOver, which settles the result and shows the end. A level's routines run on
 * stage_.scope, which ClearLevel empties; the listeners are on scope_ and outlast it.
 */
#include "level/flow/GameController.h"

#include "engine/Saturate.h"
#include "framework/requests/HomeRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/sound/SoundController.h"
#include "framework/user/PlayerDataManager.h"
#include "framework/user/UserController.h"
#include "level/board/BoardController.h"
#include "level/boosters/StartBoosterSequence.h"
#include "level/cheat/Cheat.h"
#include "level/combo/ComboController.h"
#include "level/dice/DiceController.h"
#include "level/hud/UIGamePlay.h"
#include "level/input/InputController.h"
#include "level/showup/WinStreakRewardShowUpAnim.h"
#include "level/stage/BoardCamera.h"
#include "level/stage/InGameFxController.h"
#include "level/stage/LevelStage.h"
#include "level/tools/ToolController.h"
#include "level/tools/UIUseBooster.h"
#include "level/tutorial/TutorialManager.h"
#include "store/ads/AdsController.h"
#include "store/analytics/AnalyticsController.h"
#include "store/prompts/TrackingConsentRequest.h"
#include "store/shop/ShopController.h"

#include <utility>

namespace brivane {
namespace {

constexpr double kPauseBeforeEnd = 0.3;
constexpr double kBannerTime = 3;
constexpr int kPointsPerPiece = 10;
constexpr int kPointsPerCombo = 5;

} // namespace

GameController::GameController(const LevelStage& stage, const Uses& uses)
    : reward(uses.save, uses.resources, uses.user, uses.piggyBank),
      stage_(stage),
      uses_(uses),
      scope_(stage.view.scheduler) {
    scope_.Listen(uses.board.PieceCounted, [this](ObjectiveType type) {
        const int from = GetObjectiveRemain(type);
        ArchiveObjective(type, -1);
        uses_.ui.UpdateObjectiveDisplay(type, from, GetObjectiveRemain(type));
    });
    scope_.Listen(uses.input.Dropped, [this] { MadeMove(); });
    scope_.Answer(uses.input.IsLevelRunning, [this] { return IsLevelStarted() && !IsLevelOver(); });
    scope_.Listen(uses.dice.CoinLanded, [this] { reward.AddCoin(); });
    scope_.Listen(uses.showUp.BonusMoves, [this](int moves) { AddMove(moves); });
    if (uses.cheat) {
        scope_.Listen(uses.cheat->StepLevel, [this](int by) { StepLevel(by); });
        scope_.Listen(uses.cheat->WinNow, [this] { WinNow(); });
    }
    scope_.Answer(uses.tools.IsLevelOver, [this] { return IsLevelOver(); });
    EndingLevel& ending = uses.ui.Ending();
    scope_.Listen(ending.Replay, [this] { ReplayLevel(); });
    scope_.Listen(ending.GoBackToHome, [this] { GoBackToHome(); });
    scope_.Listen(ending.AddMoves, [this](int moves) { ContinueWithMoves(moves); });
    scope_.Listen(ending.ClearTwoHighestRows, [this] { ClearTwoHighestRows(); });
    scope_.Listen(ending.RewardPaid, [this] { reward.Forget(); });
    scope_.Answer(ending.IsLevelStarted, [this] { return IsLevelStarted(); });
    scope_.Answer(uses.board.AfterDrop, [this] { return std::optional<Routine>(IECheckLose()); });
}

const DataLevel* GameController::GetDataLevel() {
    return levels.Load(uses_.user.CurrentLevel());
}

void GameController::StartLevel() {
    const DataLevel* record = GetDataLevel();
    if (!record)
        return GoBackToHome();
    if (IsLevelStarted())
        ClearLevel();

    uses_.ui.SetActive(true);
    uses_.ads.ShowBannerAds();
    SetupLevelStatus(*record);
    uses_.analytics.OnLevelEvent("Init_Level");
    uses_.consent.CallTracking();
    uses_.home.ShowBuildingModel(false);
}

void GameController::SetupLevelStatus(const DataLevel& record) {
    phase_ = Phase::Playing;
    move_ = record.MaxMove;
    objectives_ = record.GetValidatedObjectives();
    // The spawn position and the camera's extents come from the board, so it is built first.
    uses_.board.InitBoard(record, objectives_);
    uses_.input.SetSpawnPosition(uses_.board.GetSpawnPosition());
    stage_.camera.SetupCamera(uses_.board.GetBoardExtents());
    uses_.dice.Setup();
    stage_.scope.Start(IEStartLevel());
}

// Opens the level in turn: the streak's show-up, any tutorial, the start boosters, then the item
// to drop. The animation request on the board and the block on the tutorial each need their
// release.
Routine GameController::IEStartLevel() {
    uses_.board.RequestExecuteAnimTask();
    uses_.tutorial.RequestBlockTutorial();
    uses_.ui.Setup(move_, objectives_);
    uses_.ui.BlockInteraction(false);
    if (uses_.user.CurrentLevel() >= 2)
        co_await uses_.showUp.IEWinStreakShowUp(*uses_.ui.ContainerTop());

    uses_.tutorial.ReleaseBlockTutorial();
    // Gives a released tutorial a frame to begin; otherwise the wait below could find none and
    // pass at once.
    co_await NextFrame();
    co_await Until([this] { return !uses_.tutorial.IsProcessTutorial(); });
    if (!boostersUsed.empty())
        co_await StartBoosterSequence::IEHandleUseStartBoosters(stage_, uses_.board, boostersUsed);

    uses_.board.ReleaseExecuteAnimTask();
    uses_.input.RequestCreateViewItem();
}

// ClearLevel empties boostersUsed, so a replay begins without start boosters.
void GameController::ReplayLevel() {
    ClearLevel();
    StartLevel();
}

void GameController::ClearLevel() {
    // First, so that nothing is left running over the board that goes.
    stage_.scope.Clear();
    phase_ = Phase::Idle;
    countTarget_ = 0;
    move_ = 0;
    boostersUsed.clear();
    uses_.toolPicker.Hide();
    uses_.tutorial.ClearLevel();
    uses_.showUp.Hide();
    uses_.input.Clear();
    uses_.board.Clear();
    uses_.combo.Clear();
    stage_.fx.Clear();
    uses_.ui.Clear();
}

void GameController::GoBackToHome() {
    uses_.ads.HideBannerAds();
    ClearLevel();
    uses_.ui.SetActive(false);
    uses_.shop.CheckActivateLimitedBundles();
    uses_.home.EnterHome();
    uses_.home.RunInturnAnimItems(0);
    uses_.home.ShowBuildingModel(true);
}

// Leaves the loss to IECheckLose, which runs after the drop. The display stops at 0 even if move_
// goes below.
void GameController::MadeMove() {
    --move_;
    uses_.ui.UpdateMoveDisplay(std::max(move_, 0));
}

// Serves both the streak's bonus and the moves of a continue; for the bonus BeginContinue does
// nothing, since the level hasn't failed.
void GameController::AddMove(int moves) {
    const int from = std::exchange(move_, move_ + moves);
    uses_.ui.UpdateMoveDisplay(from, move_);
    BeginContinue();
    PlayOnUnlessLost();
}

void GameController::ContinueWithMoves(int moves) {
    if (uses_.board.GetViewBoard().CheckEmptyLastRow())
        return AddMove(moves);
    // The last move also filled the top row: without room, the moves bought would end at the next drop.
    const int from = std::exchange(move_, move_ + moves);
    uses_.ui.UpdateMoveDisplay(from, move_);
    ClearTwoHighestRows();
}

// The whole continue after running out of space, and the second half of one for moves when the
// board is full.
void GameController::ClearTwoHighestRows() {
    BeginContinue();
    const int top = uses_.board.GetViewBoard().BoardSizeY() - 1;
    // With 8 rows this clears 7 and 6; a board of one row clears row 0 alone.
    for (int row = top; row >= std::max(top - 1, 0); --row)
        uses_.tools.HandleUseBooster(ResourceType::TOOL_ITEM2, {0, row});
    stage_.scope.Start(IECheckLose());
}

// Uses up one entry: with the type listed twice, the second stays for another call. A type that
// isn't listed runs no action.
void GameController::UseBooster(ResourceType type, const std::function<void()>& action) {
    const auto booster = std::ranges::find(boostersUsed, type);
    if (booster == boostersUsed.end())
        return;
    boostersUsed.erase(booster);
    if (action)
        action();
}

void GameController::ArchiveObjective(ObjectiveType type, int amount) {
    // Jelly feeds the dice and countTarget_ even when it isn't an objective of the level. At a
    // combo count of 3, a piece brings the dice 10 + 5 * 3 = 25.
    if (type == ObjectiveType::JELLY) {
        uses_.dice.CollectDice(kPointsPerPiece + kPointsPerCombo * uses_.combo.ConsecutiveCount());
        ++countTarget_;
    }
    if (!objectives_.Contains(type))
        return;
    objectives_[type] = std::max(objectives_[type] + amount, 0);
    if (AreObjectivesDone())
        WinLevel();
}

// True for an empty list too, since all_of finds nothing that fails.
bool GameController::AreObjectivesDone() const {
    return std::ranges::all_of(objectives_, [](const auto& objective) { return objective.count <= 0; });
}

Routine GameController::IECheckLose() {
    co_await uses_.board.UntilIdle();
    PlayOnUnlessLost();
}

// Starts the loss and returns true, or returns false if play can go on or the level is already
// decided. With neither moves nor room left the failure is OUT_OF_MOVE, which is why
// ContinueWithMoves may also have to make room.
bool GameController::CheckLose() {
    if (AreObjectivesDone() || IsLevelOver())
        return false;
    if (move_ <= 0)
        typeFailed_ = TypeFailed::OUT_OF_MOVE;
    else if (!uses_.board.GetViewBoard().CheckEmptyLastRow())
        typeFailed_ = TypeFailed::OUT_OF_SPACE;
    else
        return false;
    LoseLevel();
    return true;
}

// Acts only on a failed level, so OnLevelContinue is sent once for each failure that is continued.
void GameController::BeginContinue() {
    if (phase_ != Phase::Failed)
        return;
    phase_ = Phase::Continuing;
    OnLevelContinue();
}

void GameController::PlayOnUnlessLost() {
    if (CheckLose())
        return;
    // Has to come before WinLevel, which ignores every phase but Playing.
    if (phase_ == Phase::Continuing)
        phase_ = Phase::Playing;
    // A continue can itself collect the last objective, while the level still counts as over.
    if (AreObjectivesDone())
        WinLevel();
    uses_.input.RequestCreateViewItem();
}

// The change of phase makes later calls return, as more pieces can be counted while the board
// settles.
void GameController::WinLevel() {
    if (phase_ != Phase::Playing)
        return;
    uses_.ui.BlockInteraction(true);
    phase_ = Phase::Won;
    jellyWon_ = countTarget_;
    stage_.scope.Start(IELevelOver(true));
}

void GameController::LoseLevel() {
    if (phase_ != Phase::Playing)
        return;
    uses_.ui.BlockInteraction(false);
    phase_ = Phase::Failed;
    stage_.scope.Start(IELevelOver(false));
}

// Ends the level once the board has settled. For a win, the steps from the raise to OnLevelEnd
// have to stay free of co_await, or a game closed partway would keep only some of them.
Routine GameController::IELevelOver(bool won) {
    co_await uses_.board.UntilIdle();
    co_await Seconds(kPauseBeforeEnd);
    stage_.view.sound.OnTaptic(TypeTaptic::Medium);

    if (won) {
        uses_.user.SetCurrentLevel(SaturatingAdd(uses_.user.CurrentLevel(), 1));
        // In the same frame, and so the same save, as the raise: a game closed between the two would
        // otherwise keep the jelly and let the level be won again for more.
        uses_.home.UpdateProgressBuilding(std::exchange(jellyWon_, 0));
        // Has to come before the dice: Begin sets 50 and each coin that lands adds 1, so three
        // coins leave 53 owed. A later Begin would overwrite them.
        reward.Begin();
        uses_.resources.SetResourceQuantity(1, ResourceType::HEART);
        uses_.playerData.IncreaseWinstreak(1);
        // In the frame that raises the level, so that a game closed before the win screen keeps what the win
        // has earned in the events.
        OnLevelEnd({.isPlayerWin = true});
        uses_.ui.ShowLevelComplete(true);
        co_await Seconds(kBannerTime);
        uses_.ui.ShowLevelComplete(false);
        if (uses_.dice.IsShowRollDice())
            co_await uses_.dice.IEHandleDiceEndGame();
    }
    EndMatch(won);
}

void GameController::EndMatch(bool won) {
    isWin = won;
    // IELevelOver has already sent OnLevelEnd for a win. A loss sends it below at each failure, so
    // a continued level can send it again.
    if (won)
        return uses_.ui.ShowWin();
    uses_.ui.ShowLose(typeFailed_);
    OnLevelEnd({.isPlayerWin = false});
}

void GameController::OnDevKey(int key) {
    if (!IsLevelStarted())
        return;
    switch (key) {
    case Qt::Key_Right:
        return StepLevel(1);
    case Qt::Key_Left:
        return StepLevel(-1);
    case Qt::Key_Space:
        return WinNow();
    case Qt::Key_B:
        for (const ResourceType tool : GameGlobalConfig::TOOLS_USED_INGAME)
            uses_.resources.SetResourceQuantity(5, tool);
        return;
    }
}

void GameController::WinNow() {
    // Or every press on a level already over would pay the jelly again.
    if (phase_ != Phase::Playing)
        return;
    // WinLevel sets jellyWon_, so the extra is added after it. IELevelOver waits at least
    // kPauseBeforeEnd before it pays, so the sum is ready in time.
    WinLevel();
    jellyWon_ = SaturatingAdd(jellyWon_, 50);
}

// A number with no level behind it ends at home, through StartLevel.
void GameController::StepLevel(int by) {
    uses_.user.SetCurrentLevel(SaturatingAdd(uses_.user.CurrentLevel(), by));
    ReplayLevel();
}

} // namespace brivane
