#include "level/flow/GameController.h"

#include "engine/Saturate.h"
#include "framework/requests/HomeRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/sound/SoundController.h"
#include "framework/user/UserController.h"
#include "level/LevelModule.h"
#include "level/board/BoardCamera.h"
#include "level/board/BoardController.h"
#include "level/boosters/StartBoosterSequence.h"
#include "level/cheat/Cheat.h"
#include "level/dice/DiceController.h"
#include "level/fx/ComboController.h"
#include "level/fx/InGameFxController.h"
#include "level/hud/UIGamePlay.h"
#include "level/input/InputController.h"
#include "level/tools/ToolController.h"
#include "level/tools/UIUseBooster.h"
#include "level/tutorial/TutorialManager.h"
#include "level/winstreak/WinStreakRewardShowUpAnim.h"
#include "store/StoreModule.h"

#include <utility>

namespace brivane {
namespace {

constexpr double kPauseBeforeEnd = 0.3;
constexpr double kBannerTime = 3;
constexpr int kPointsPerPiece = 10;
constexpr int kPointsPerCombo = 5;

} // namespace

GameController::GameController(LevelModule& level)
    : reward(level.services), level_(level), services_(level.services), links_(level.services.scheduler) {
    links_.Listen(level.board->PieceCounted, [this](ObjectiveType type) {
        const int from = GetObjectiveRemain(type);
        ArchiveObjective(type, -1);
        level_.ui->UpdateObjectiveDisplay(type, from, GetObjectiveRemain(type));
    });
    links_.Listen(level.input->Dropped, [this] { MadeMove(); });
    links_.Answer(level.input->IsLevelRunning, [this] { return IsLevelStarted() && !IsLevelOver(); });
    links_.Listen(level.dice->CoinLanded, [this] { reward.AddCoin(); });
    links_.Listen(level.showUp->BonusMoves, [this](int moves) { AddMove(moves); });
    if (level.cheat) {
        links_.Listen(level.cheat->StepLevel, [this](int by) { StepLevel(by); });
        links_.Listen(level.cheat->WinNow, [this] { WinNow(); });
    }
    links_.Answer(level.tools->IsLevelOver, [this] { return IsLevelOver(); });
    EndingLevel& ending = level.ui->Ending();
    links_.Listen(ending.Replay, [this] { ReplayLevel(); });
    links_.Listen(ending.GoBackToHome, [this] { GoBackToHome(); });
    links_.Listen(ending.AddMoves, [this](int moves) { AddMove(moves); });
    links_.Listen(ending.ClearTwoHighestRows, [this] { ClearTwoHighestRows(); });
    links_.Listen(ending.RewardPaid, [this] { reward.Forget(); });
    links_.Answer(ending.IsLevelStarted, [this] { return IsLevelStarted(); });
    links_.Answer(level.board->AfterDrop, [this] { return std::optional<Routine>(IECheckLose()); });
}

const DataLevel* GameController::GetDataLevel() {
    return levels.Load(services_.user.CurrentLevel());
}

void GameController::StartLevel() {
    const DataLevel* record = GetDataLevel();
    if (!record)
        return GoBackToHome();
    if (IsLevelStarted())
        ClearLevel();

    level_.ui->SetActive(true);
    level_.store.ads.ShowBannerAds();
    SetupLevelStatus(*record);
    level_.store.analytics.OnLevelEvent("Init_Level");
    level_.store.consent.CallTracking();
    services_.home.ShowBuildingModel(false);
}

void GameController::SetupLevelStatus(const DataLevel& record) {
    phase_ = Phase::Playing;
    move_ = record.MaxMove;
    objectives_ = record.GetValidatedObjectives();
    level_.board->InitBoard(record, objectives_);
    level_.input->SetSpawnPosition(level_.board->GetSpawnPosition());
    level_.camera->SetupCamera(level_.board->GetBoardExtents());
    level_.dice->Setup();
    level_.scope.Start(IEStartLevel());
}

Routine GameController::IEStartLevel() {
    level_.board->RequestExecuteAnimTask();
    level_.tutorial->RequestBlockTutorial();
    level_.ui->Setup(move_, objectives_);
    level_.ui->BlockInteraction(false);
    if (services_.user.CurrentLevel() >= 2)
        co_await level_.showUp->IEWinStreakShowUp(*level_.ui->ContainerTop());

    level_.tutorial->ReleaseBlockTutorial();
    co_await NextFrame();
    co_await Until([this] { return !level_.tutorial->IsProcessTutorial(); });
    if (!boostersUsed.empty())
        co_await StartBoosterSequence::IEHandleUseStartBoosters(level_.stage, *level_.board, boostersUsed);

    level_.board->ReleaseExecuteAnimTask();
    level_.input->RequestCreateViewItem();
}

void GameController::ReplayLevel() {
    ClearLevel();
    StartLevel();
}

void GameController::ClearLevel() {
    // First, so that nothing is left running over the board that goes.
    level_.scope.Clear();
    phase_ = Phase::Idle;
    countTarget_ = 0;
    move_ = 0;
    boostersUsed.clear();
    level_.toolPicker->Hide();
    level_.tutorial->ClearLevel();
    level_.showUp->Hide();
    level_.input->Clear();
    level_.board->Clear();
    level_.combo->Clear();
    level_.fx->Clear();
    level_.ui->Clear();
}

void GameController::GoBackToHome() {
    level_.store.ads.HideBannerAds();
    ClearLevel();
    level_.ui->SetActive(false);
    level_.store.shop.CheckActivateLimitedBundles();
    services_.home.EnterHome();
    services_.home.RunInturnAnimItems(0);
    services_.home.ShowBuildingModel(true);
}

void GameController::MadeMove() {
    --move_;
    level_.ui->UpdateMoveDisplay(std::max(move_, 0));
}

void GameController::AddMove(int moves) {
    const int from = std::exchange(move_, move_ + moves);
    level_.ui->UpdateMoveDisplay(from, move_);
    BeginContinue();
    PlayOnUnlessLost();
}

void GameController::ClearTwoHighestRows() {
    BeginContinue();
    const int top = level_.board->GetViewBoard().BoardSizeY() - 1;
    for (int row = top; row >= std::max(top - 1, 0); --row)
        level_.tools->HandleUseBooster(ResourceType::TOOL_ITEM2, {0, row});
    level_.scope.Start(IECheckLose());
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
        level_.dice->CollectDice(kPointsPerPiece + kPointsPerCombo * level_.combo->ConsecutiveCount());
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
    co_await level_.board->UntilIdle();
    PlayOnUnlessLost();
}

bool GameController::CheckLose() {
    if (AreObjectivesDone() || IsLevelOver())
        return false;
    if (move_ <= 0)
        typeFailed_ = TypeFailed::OUT_OF_MOVE;
    else if (!level_.board->GetViewBoard().CheckEmptyLastRow())
        typeFailed_ = TypeFailed::OUT_OF_SPACE;
    else
        return false;
    LoseLevel();
    return true;
}

void GameController::BeginContinue() {
    if (phase_ == Phase::Failed)
        phase_ = Phase::Continuing;
}

void GameController::PlayOnUnlessLost() {
    if (CheckLose())
        return;
    if (phase_ == Phase::Continuing)
        phase_ = Phase::Playing;
    // A continue can itself collect the last objective, while the level still counts as over.
    if (AreObjectivesDone())
        WinLevel();
    level_.input->RequestCreateViewItem();
}

void GameController::WinLevel() {
    if (phase_ != Phase::Playing)
        return;
    level_.ui->BlockInteraction(true);
    phase_ = Phase::Won;
    jellyWon_ = countTarget_;
    level_.scope.Start(IELevelOver(true));
}

void GameController::LoseLevel() {
    if (phase_ != Phase::Playing)
        return;
    level_.ui->BlockInteraction(false);
    phase_ = Phase::Failed;
    level_.scope.Start(IELevelOver(false));
}

Routine GameController::IELevelOver(bool won) {
    co_await level_.board->UntilIdle();
    co_await Seconds(kPauseBeforeEnd);
    services_.sound.OnTaptic(TypeTaptic::Medium);

    if (won) {
        services_.user.SetCurrentLevel(SaturatingAdd(services_.user.CurrentLevel(), 1));
        // In the same frame, and so the same save, as the raise: a game closed between the two would
        // otherwise keep the jelly and let the level be won again for more.
        services_.home.UpdateProgressBuilding(std::exchange(jellyWon_, 0));
        reward.Begin();
        services_.resources.SetResourceQuantity(1, ResourceType::HEART);
        services_.playerData.IncreaseWinstreak(1);
        // In the frame that raises the level, so that a game closed before the win screen keeps what the win
        // has earned in the events.
        OnLevelEnd({.isPlayerWin = true});
        level_.ui->ShowLevelComplete(true);
        co_await Seconds(kBannerTime);
        level_.ui->ShowLevelComplete(false);
        if (level_.dice->IsShowRollDice())
            co_await level_.dice->IEHandleDiceEndGame();
    }
    EndMatch(won);
}

void GameController::EndMatch(bool won) {
    isWin = won;
    if (won)
        return level_.ui->ShowWin();
    level_.ui->ShowLose(typeFailed_);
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
            services_.resources.SetResourceQuantity(5, tool);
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
    services_.user.SetCurrentLevel(SaturatingAdd(services_.user.CurrentLevel(), by));
    ReplayLevel();
}

} // namespace brivane
