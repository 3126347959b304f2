#pragma once

#include "events/race/RaceEventConfig.h"
#include "events/race/RaceEventPopup.h"
#include "events/scheduler/EventController.h"
#include "framework/effects/RewardServices.h"
#include "framework/save/SavedRecords.h"

namespace brivane {

class Random;

/// A race against four bots. The player moves by winning levels; the bots move by chance.
class RaceEventController final : public EventController {
public:
    enum class Condition { PlayerWon, PlayerLost, TimePassed };
    /// Stands for the player wherever racers are listed by bot index.
    static constexpr int kPlayer = -1;
    RaceEventController(const Uses& uses, const RewardServices& reward, Random& random,
                        const RaceEventConfig& config, StartEventPopup& startPopup);

    void Start() override;
    void OpenEvent() override;
    bool StartEvent() override;
    void OnPlayerWinLevel() override;
    void OnPlayerLoseLevel() override;
    void OnPlayerContinueLevel() override;
    void CheckUpdateEventAfterGame() override;
    void ShowStartEventPopup(std::function<void()> onClose) override;
    RaceEventPopup& PopupEvent() override { return popup_; }

    const RaceEventConfig& Config() const { return config_; }
    const std::array<RaceEventBotData, kRaceBots>& BotsData() const { return botsData_; }
    int CurrentLevel() const { return SavedCount(SaveKey::RACE_EVENT_CURRENT_LEVEL, config_.levelsRequired); }
    int LastDisplayLevel() const { return SavedCount(SaveKey::RACE_EVENT_LAST_DISPLAY_LEVEL); }
    int PlayerRacePos() const { return SavedCount(SaveKey::RACE_EVENT_PLAYER_RACE_POS, kRaceLanes - 1); }
    /// 0 while racing.
    int PlayerRank() const { return SavedCount(SaveKey::RACE_EVENT_PLAYER_RANK, kRaceLanes); }
    int CountPlayerWin() const { return SavedCount(SaveKey::RACE_EVENT_COUNT_PLAYER_WIN); }

    /// The best rank still free.
    int GetHighestAchievableRank() const;
    bool IsMatchEnded() const { return PlayerRank() > 0 || GetHighestAchievableRank() > kPodiumPlaces; }
    /// The racers, leader first.
    std::vector<int> GetCurrentRanks() const;
    /// Null for a rank off the podium.
    const RewardData* PlayerReward() const;

    /// Catches up on every time step that has passed.
    void CheckUpdateBotProgressTime();
    void UpdateBotProgress(Condition condition, DateTime progressTime);
    /// Records that every racer has been shown where it is now.
    void MarkProgressShown();
    /// Closes the match and pays the player's prize.
    void EndCurrentMatch();

private:
    struct UndoStep {
        int bot = 0;
        DateTime lastProgressTime;
    };

    bool IsMatchRunning() const { return IsEventActive() && IsEventStarted(); }
    void DrawBots();
    void AdvancePlayer();
    void LoadBotsData();
    void SaveBotsData();

    const RewardServices reward_;
    Random& random_;
    const RaceEventConfig& config_;
    std::array<RaceEventBotData, kRaceBots> botsData_;
    /// Finer than its saved copy, like the bots' times, so that ties are broken alike.
    DateTime lastPlayerProgressTime_ = kMinDate;
    /// The steps that the last lost level gave away.
    std::vector<UndoStep> savedProgress_;
    RaceEventPopup popup_;
};

} // namespace brivane
