#pragma once

#include "engine/Scope.h"
#include "framework/config/ResourceType.h"
#include "level/end/TypeFailed.h"
#include "level/end/WinReward.h"
#include "level/flow/LevelLibrary.h"

namespace brivane {

class AdsController;
class AnalyticsController;
class BoardController;
class Cheat;
class ComboController;
class DiceController;
class GameResourceManager;
class InputController;
class PlayerDataManager;
class SaveLoadGameData;
class ShopController;
class ToolController;
class TrackingConsentRequest;
class TutorialManager;
class UIGamePlay;
class UIUseBooster;
class UserController;
class WinStreakRewardShowUpAnim;
struct HomeRequests;
struct LevelStage;
struct PiggyBankRequests;

struct LevelEndResult {
    bool isPlayerWin = false;
    int gamemode = 0;
};

/// Runs one level from its set-up to the win screen or the failure popups.
class GameController {
public:
    /// What a level's flow runs on.
    struct Uses {
        // The parts of the framework that a level's start and end reach.
        UserController& user;
        PlayerDataManager& playerData;
        GameResourceManager& resources;
        SaveLoadGameData& save;
        HomeRequests& home;
        PiggyBankRequests& piggyBank;
        // The store's, for the banner, the level's analytics and the offers at the return home.
        AdsController& ads;
        AnalyticsController& analytics;
        TrackingConsentRequest& consent;
        ShopController& shop;
        // All the level's features, which it runs and answers.
        BoardController& board;
        ComboController& combo;
        InputController& input;
        ToolController& tools;
        UIUseBooster& toolPicker;
        DiceController& dice;
        TutorialManager& tutorial;
        WinStreakRewardShowUpAnim& showUp;
        UIGamePlay& ui;
        /// Null outside the development configuration.
        Cheat* cheat;
    };

    GameController(const LevelStage& stage, const Uses& uses);

    /// The record of the player's current level; null when it cannot be loaded.
    const DataLevel* GetDataLevel();

    /// Goes back home instead when there is no record to play.
    void StartLevel();
    void ReplayLevel();
    void ClearLevel();
    void GoBackToHome();

    bool IsLevelStarted() const { return phase_ != Phase::Idle; }
    /// Won, or failed and not yet resumed.
    bool IsLevelOver() const { return IsLevelStarted() && phase_ != Phase::Playing; }
    int Moves() const { return move_; }
    int JelliesCollected() const { return countTarget_; }
    const ObjectiveCounts& Objectives() const { return objectives_; }
    int GetObjectiveRemain(ObjectiveType type) const { return objectives_.Get(type); }

    void MadeMove();
    void AddMove(int moves);
    /// The continue after running out of moves, which also makes room when the top row is taken.
    void ContinueWithMoves(int moves);
    /// The continue after running out of space.
    void ClearTwoHighestRows();
    /// Takes a start booster off the list and runs `action`, if it is on it.
    void UseBooster(ResourceType type, const std::function<void()>& action);
    /// `amount` is -1 for each item collected.
    void ArchiveObjective(ObjectiveType type, int amount);

    /// Waits for the board to settle, and then fails the level or offers the next block.
    Routine IECheckLose();
    void WinLevel();
    void LoseLevel();
    /// Opens the win screen, or the failure popup and tells the listeners, who hear of a win as it raises the
    /// level.
    void EndMatch(bool won);

    /// For developers: starts the level that lies `by` further on.
    void StepLevel(int by);
    /// For developers: wins the level in play, with some jelly for home.
    void WinNow();
    /// `key` is a `Qt::Key`.
    void OnDevKey(int key);

    /// Also raised for a failure that the player then continues.
    Signal<LevelEndResult> OnLevelEnd;
    /// A failed level goes on, bought with coins or a video, so what its failure told the listeners no longer
    /// holds. Raised once for each failure, before play resumes.
    Signal<> OnLevelContinue;
    /// The start boosters chosen for the coming level.
    std::vector<ResourceType> boostersUsed;
    /// The result of the last level that ended.
    bool isWin = false;
    LevelLibrary levels;
    /// The coins of the last win, until the win screen pays them.
    WinReward reward;

private:
    enum class Phase { Idle, Playing, Failed, Continuing, Won };

    void SetupLevelStatus(const DataLevel& record);
    Routine IEStartLevel();
    Routine IELevelOver(bool won);
    bool AreObjectivesDone() const;
    bool CheckLose();
    void BeginContinue();
    void PlayOnUnlessLost();

    const LevelStage& stage_;
    const Uses uses_;
    Phase phase_ = Phase::Idle;
    int move_ = 0;
    ObjectiveCounts objectives_;
    TypeFailed typeFailed_ = TypeFailed::OUT_OF_MOVE;
    /// Jelly pieces collected, which a win pays to home building.
    int countTarget_ = 0;
    /// What the win owes home building: the jelly collected when it was won, paid as it raises the level.
    int jellyWon_ = 0;
    Scope scope_;
};

} // namespace brivane
