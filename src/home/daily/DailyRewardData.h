#pragma once

#include "home/RewardElement.h"

namespace brivane {

class PlayerDataManager;

struct DailyRewardPerTier {
    int id = 0;
    int tier = 0;
    /// Claimed in this cycle.
    bool opened = false;
    /// May be claimed without a video.
    bool canOpen = false;
    std::vector<RewardElement> Rewards;
};

/// The ladder of rewards, and how far the player has climbed it today.
class DailyRewardData {
public:
    DailyRewardData(const ConfigNode& config, PlayerDataManager& playerData);

    /// Reads each tier's flags from the save.
    void Init();
    void ResetReward();
    int RewardsNotReceived() const;

    std::vector<DailyRewardPerTier> RewardMilestones;

private:
    PlayerDataManager& playerData_;
};

} // namespace brivane
