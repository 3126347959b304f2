#pragma once

#include "events/island/TreasureIslandEventConfig.h"
#include "events/island/TreasureIslandEventPopup.h"
#include "events/scheduler/EventController.h"

namespace brivane {

class GameResourceManager;

/// Seven wins in a row, with a crowd that thins at every stage, for a share of the treasure.
class TreasureIslandEventController final : public EventController {
public:
    TreasureIslandEventController(const Uses& uses, Random& random, Random& decorationRandom,
                                  GameResourceManager& resources, const TreasureIslandEventConfig& config,
                                  StartEventPopup& startPopup);

    void Start() override;
    bool StartEvent() override;
    void OnPlayerWinLevel() override;
    void OnPlayerLoseLevel() override;
    void OnPlayerContinueLevel() override;
    void CheckUpdateEventAfterGame() override;
    void ShowStartEventPopup(std::function<void()> onClose) override;
    TreasureIslandEventPopup& PopupEvent() override { return popup_; }

    const TreasureIslandEventConfig& Config() const { return config_; }
    /// The stage being played; 0 after a loss, and one past the last after winning them all.
    int CurrentLevel() const {
        return SavedCount(SaveKey::TREASURE_ISLAND_EVENT_CURRENT_LEVEL, kIslandStages + 1);
    }
    int LastDisplayLevel() const {
        return SavedCount(SaveKey::TREASURE_ISLAND_EVENT_LAST_DISPLAY_LEVEL, kIslandStages + 1);
    }
    int PlayersLeft() const {
        return SavedCount(SaveKey::TREASURE_ISLAND_EVENT_PLAYERS_LEFT, kIslandPlayers);
    }
    bool IsMatchWon() const { return CurrentLevel() > kIslandStages; }
    bool IsMatchEnded() const { return CurrentLevel() == 0 || IsMatchWon(); }
    bool HasUnseenProgress() const { return LastDisplayLevel() != CurrentLevel(); }
    int PrizeShare() const { return config_.rewardCoin / std::max(PlayersLeft(), 1); }

    void MarkProgressShown() { SaveCount(SaveKey::TREASURE_ISLAND_EVENT_LAST_DISPLAY_LEVEL, CurrentLevel()); }
    /// Closes the match and pays a winner's share.
    void EndCurrentMatch();

private:
    bool IsPlaying() const { return IsEventActive() && IsEventStarted() && !IsMatchEnded(); }
    void EliminatePlayers();

    Random& random_;
    GameResourceManager& resources_;
    const TreasureIslandEventConfig& config_;
    // As they were before the last lost level; 0 when it cost nothing.
    int savedLevel_ = 0;
    int savedPlayers_ = 0;
    TreasureIslandEventPopup popup_;
};

} // namespace brivane
