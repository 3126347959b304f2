#pragma once

#include "events/potion/PotionCraftEventConfig.h"
#include "events/potion/PotionCraftEventPopup.h"
#include "events/scheduler/EventController.h"
#include "framework/save/SavedRecords.h"

namespace brivane {

/// Guess the hidden order of the potions, stage by stage, at a point for each one placed.
class PotionCraftEventController final : public EventController {
public:
    PotionCraftEventController(const Uses& uses, const RewardServices& reward, Random& random,
                               Random& decorationRandom, const PotionCraftEventConfig& config,
                               StartEventPopup& startPopup);

    void Start() override;
    void OpenEvent() override;
    void OnProcessLevelResult(const LevelEndResult& resultData) override;
    void OnPlayerWinLevel() override;
    void OnPlayerLoseLevel() override { savedLevelPoint_ = std::exchange(levelPoint_, 0); }
    void OnPlayerContinueLevel() override { levelPoint_ = std::exchange(savedLevelPoint_, 0); }
    PotionCraftEventPopup& PopupEvent() override { return popup_; }

    const PotionCraftEventConfig& Config() const { return config_; }
    int CurrentStage() const {
        return SavedCount(SaveKey::POTION_CRAFT_EVENT_CURRENT_STAGE, config_.StageCount());
    }
    bool AllStagesCompleted() const { return CurrentStage() == config_.StageCount(); }
    /// The stage in play, or the last one once all are done.
    const PotionCraftStage& ShownStage() const;
    int CurrentStageMaxColors() const { return ShownStage().numOfColors; }
    int PotionPoint() const { return SavedCount(SaveKey::POTION_CRAFT_EVENT_POINT); }
    bool IsChestRewardReceived() const;
    std::vector<int> CurrentOrder() const;
    std::vector<int> CorrectOrder() const;
    PotionFailData FailHistoryData() const;

    bool TryPickPotion(int potionColor);
    bool TryReceiveChestReward();
    /// Nothing once the event has ended.
    void AddPotionPoint(int point);
    /// Paid out when the level is won.
    void AccumulatePoint(int point) { levelPoint_ += point; }

    /// Whether points left over at the end may still get their one visit.
    bool IsEventLastTimeAvailable() const override;
    void OfferLastTime() override;
    void CheckToggleNoti();

    /// Makes the next full recipe right.
    bool InTutorial = false;

private:
    void InitNewStage();
    bool IsStageIntact() const;
    /// Returns whether each slot was right.
    std::vector<bool> Judge(std::vector<int> recipe);
    void SetPotionPoint(int point);

    const RewardServices reward_;
    Random& random_;
    const PotionCraftEventConfig& config_;
    int levelPoint_ = 0;
    int savedLevelPoint_ = 0;
    PotionCraftEventPopup popup_;
};

} // namespace brivane
