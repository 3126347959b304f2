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
#include "store/StoreModule.h"

#include <utility>

namespace brivane {
namespace {

constexpr double kPauseBeforeEnd = 0.3;
constexpr double kBannerTime = 3;
constexpr int kPointsPerPiece = 10;
constexpr int kPointsPerCombo = 5;

} // namespace

GameController::GameController(const LevelStage& stage, const Uses& uses, StoreModule& store,
                               BoardController& board, ComboController& combo, InputController& input,
                               ToolController& tools, UIUseBooster& toolPicker, DiceController& dice,
                               TutorialManager& tutorial, WinStreakRewardShowUpAnim& showUp, UIGamePlay& ui,
                               Cheat* cheat)
    : reward(uses.save, uses.resources, uses.user, uses.piggyBank),
      stage_(stage),
      user_(uses.user),
      playerData_(uses.playerData),
      resources_(uses.resources),
      home_(uses.home),
      store_(store),
      board_(board),
      combo_(combo),
      input_(input),
      tools_(tools),
      toolPicker_(toolPicker),
      dice_(dice),
      tutorial_(tutorial),
      showUp_(showUp),
      ui_(ui),
      scope_(stage.view.scheduler) {
    scope_.Listen(board.PieceCounted, [this](ObjectiveType type) {
        const int from = GetObjectiveRemain(type);
        ArchiveObjective(type, -1);
        ui_.UpdateObjectiveDisplay(type, from, GetObjectiveRemain(type));
    });
    scope_.Listen(input.Dropped, [this] { MadeMove(); });
    scope_.Answer(input.IsLevelRunning, [this] { return IsLevelStarted() && !IsLevelOver(); });
    scope_.Listen(dice.CoinLanded, [this] { reward.AddCoin(); });
    scope_.Listen(showUp.BonusMoves, [this](int moves) { AddMove(moves); });
    if (cheat) {
        scope_.Listen(cheat->StepLevel, [this](int by) { StepLevel(by); });
        scope_.Listen(cheat->WinNow, [this] { WinNow(); });
    }
    scope_.Answer(tools.IsLevelOver, [this] { return IsLevelOver(); });
    EndingLevel& ending = ui.Ending();
    scope_.Listen(ending.Replay, [this] { ReplayLevel(); });
    scope_.Listen(ending.GoBackToHome, [this] { GoBackToHome(); });
    scope_.Listen(ending.AddMoves, [this](int moves) { ContinueWithMoves(moves); });
    scope_.Listen(ending.ClearTwoHighestRows, [this] { ClearTwoHighestRows(); });
    scope_.Listen(ending.RewardPaid, [this] { reward.Forget(); });
    scope_.Answer(ending.IsLevelStarted, [this] { return IsLevelStarted(); });
    scope_.Answer(board.AfterDrop, [this] { return std::optional<Routine>(IECheckLose()); });
}

const DataLevel* GameController::GetDataLevel() {
    return levels.Load(user_.CurrentLevel());
}

void GameController::StartLevel() {
    const DataLevel* record = GetDataLevel();
    if (!record)
        return GoBackToHome();
    if (IsLevelStarted())
        ClearLevel();

    ui_.SetActive(true);
    store_.ads.ShowBannerAds();
    SetupLevelStatus(*record);
    store_.analytics.OnLevelEvent("Init_Level");
    store_.consent.CallTracking();
    home_.ShowBuildingModel(false);
}

void GameController::SetupLevelStatus(const DataLevel& record) {
    phase_ = Phase::Playing;
    move_ = record.MaxMove;
    objectives_ = record.GetValidatedObjectives();
    board_.InitBoard(record, objectives_);
    input_.SetSpawnPosition(board_.GetSpawnPosition());
    stage_.camera.SetupCamera(board_.GetBoardExtents());
    dice_.Setup();
    stage_.scope.Start(IEStartLevel());
}

Routine GameController::IEStartLevel() {
    board_.RequestExecuteAnimTask();
    tutorial_.RequestBlockTutorial();
    ui_.Setup(move_, objectives_);
    ui_.BlockInteraction(false);
    if (user_.CurrentLevel() >= 2)
        co_await showUp_.IEWinStreakShowUp(*ui_.ContainerTop());

    tutorial_.ReleaseBlockTutorial();
    co_await NextFrame();
    co_await Until([this] { return !tutorial_.IsProcessTutorial(); });
    if (!boostersUsed.empty())
        co_await StartBoosterSequence::IEHandleUseStartBoosters(stage_, board_, boostersUsed);

    board_.ReleaseExecuteAnimTask();
    input_.RequestCreateViewItem();
}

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
    toolPicker_.Hide();
    tutorial_.ClearLevel();
    showUp_.Hide();
    input_.Clear();
    board_.Clear();
    combo_.Clear();
    stage_.fx.Clear();
    ui_.Clear();
}

void GameController::GoBackToHome() {
    store_.ads.HideBannerAds();
    ClearLevel();
    ui_.SetActive(false);
    store_.shop.CheckActivateLimitedBundles();
    home_.EnterHome();
    home_.RunInturnAnimItems(0);
    home_.ShowBuildingModel(true);
}

void GameController::MadeMove() {
    --move_;
    ui_.UpdateMoveDisplay(std::max(move_, 0));
}

void GameController::AddMove(int moves) {
    const int from = std::exchange(move_, move_ + moves);
    ui_.UpdateMoveDisplay(from, move_);
    BeginContinue();
    PlayOnUnlessLost();
}

void GameController::ContinueWithMoves(int moves) {
    if (board_.GetViewBoard().CheckEmptyLastRow())
        return AddMove(moves);
    // The last move also filled the top row: without room, the moves bought would end at the next drop.
    const int from = std::exchange(move_, move_ + moves);
    ui_.UpdateMoveDisplay(from, move_);
    ClearTwoHighestRows();
}

void GameController::ClearTwoHighestRows() {
    BeginContinue();
    const int top = board_.GetViewBoard().BoardSizeY() - 1;
    for (int row = top; row >= std::max(top - 1, 0); --row)
        tools_.HandleUseBooster(ResourceType::TOOL_ITEM2, {0, row});
    stage_.scope.Start(IECheckLose());
}

void GameController::UseBooster(ResourceType type, const std::function<void()>& action) {
    const auto booster = std::ranges::find(boostersUsed, type);
    if (booster == boostersUsed.end())
        return;
    boostersUsed.erase(booster);
    if (action)
        action();
}

void GameController::ArchiveObjective(ObjectiveType type, int amount) {
    if (type == ObjectiveType::JELLY) {
        dice_.CollectDice(kPointsPerPiece + kPointsPerCombo * combo_.ConsecutiveCount());
        ++countTarget_;
    }
    if (!objectives_.Contains(type))
        return;
    objectives_[type] = std::max(objectives_[type] + amount, 0);
    if (AreObjectivesDone())
        WinLevel();
}

bool GameController::AreObjectivesDone() const {
    return std::ranges::all_of(objectives_, [](const auto& objective) { return objective.count <= 0; });
}

Routine GameController::IECheckLose() {
    co_await board_.UntilIdle();
    PlayOnUnlessLost();
}

bool GameController::CheckLose() {
    if (AreObjectivesDone() || IsLevelOver())
        return false;
    if (move_ <= 0)
        typeFailed_ = TypeFailed::OUT_OF_MOVE;
    else if (!board_.GetViewBoard().CheckEmptyLastRow())
        typeFailed_ = TypeFailed::OUT_OF_SPACE;
    else
        return false;
    LoseLevel();
    return true;
}

void GameController::BeginContinue() {
    if (phase_ != Phase::Failed)
        return;
    phase_ = Phase::Continuing;
    OnLevelContinue();
}

void GameController::PlayOnUnlessLost() {
    if (CheckLose())
        return;
    if (phase_ == Phase::Continuing)
        phase_ = Phase::Playing;
    // A continue can itself collect the last objective, while the level still counts as over.
    if (AreObjectivesDone())
        WinLevel();
    input_.RequestCreateViewItem();
}

void GameController::WinLevel() {
    if (phase_ != Phase::Playing)
        return;
    ui_.BlockInteraction(true);
    phase_ = Phase::Won;
    jellyWon_ = countTarget_;
    stage_.scope.Start(IELevelOver(true));
}

void GameController::LoseLevel() {
    if (phase_ != Phase::Playing)
        return;
    ui_.BlockInteraction(false);
    phase_ = Phase::Failed;
    stage_.scope.Start(IELevelOver(false));
}

Routine GameController::IELevelOver(bool won) {
    co_await board_.UntilIdle();
    co_await Seconds(kPauseBeforeEnd);
    stage_.view.sound.OnTaptic(TypeTaptic::Medium);

    if (won) {
        user_.SetCurrentLevel(SaturatingAdd(user_.CurrentLevel(), 1));
        // In the same frame, and so the same save, as the raise: a game closed between the two would
        // otherwise keep the jelly and let the level be won again for more.
        home_.UpdateProgressBuilding(std::exchange(jellyWon_, 0));
        reward.Begin();
        resources_.SetResourceQuantity(1, ResourceType::HEART);
        playerData_.IncreaseWinstreak(1);
        // In the frame that raises the level, so that a game closed before the win screen keeps what the win
        // has earned in the events.
        OnLevelEnd({.isPlayerWin = true});
        ui_.ShowLevelComplete(true);
        co_await Seconds(kBannerTime);
        ui_.ShowLevelComplete(false);
        if (dice_.IsShowRollDice())
            co_await dice_.IEHandleDiceEndGame();
    }
    EndMatch(won);
}

void GameController::EndMatch(bool won) {
    isWin = won;
    if (won)
        return ui_.ShowWin();
    ui_.ShowLose(typeFailed_);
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
            resources_.SetResourceQuantity(5, tool);
        return;
    }
}

void GameController::WinNow() {
    // Or every press on a level already over would pay the jelly again.
    if (phase_ != Phase::Playing)
        return;
    WinLevel();
    jellyWon_ = SaturatingAdd(jellyWon_, 50);
}

void GameController::StepLevel(int by) {
    user_.SetCurrentLevel(SaturatingAdd(user_.CurrentLevel(), by));
    ReplayLevel();
}

} // namespace brivane
