#pragma once

#include "framework/ui/ViewModel.h"

namespace brivane {

/// The dice gathered in a level and, at its end, the coins they release.
class DicePanel final : public ViewModel {
    Q_OBJECT
    /// Towards the next die, from 0 to 1.
    Q_PROPERTY(float fill MEMBER fill_ NOTIFY changed)
    Q_PROPERTY(int dice MEMBER dice_ NOTIFY changed)
    /// The reward has taken the objectives' place.
    Q_PROPERTY(bool showsReward MEMBER showsReward_ NOTIFY changed)
    Q_PROPERTY(int reward MEMBER reward_ NOTIFY changed)

public:
    using ViewModel::ViewModel;

    void SetupDice();
    /// In dice points.
    void UpdateDiceProgress(int from, int to);
    void UpdateDiceCollectedDisplay(int dice) { Set(dice_, dice); }
    void SetupRewardCoin(int rewardCount);
    void UpdateDiceRewardDisplay(int reward) { Set(reward_, reward); }

private:
    float fill_ = 0;
    int dice_ = 0;
    bool showsReward_ = false;
    int reward_ = 0;
};

} // namespace brivane
