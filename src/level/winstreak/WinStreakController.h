#pragma once

#include "framework/config/ResourceType.h"
#include "framework/user/PlayerDataManager.h"
#include "level/winstreak/WinStreakRewardData.h"

namespace brivane {

class RemoteConfiguration;

/// Turns the player's win streak into a bonus, by one of two tables.
class WinStreakController {
public:
    WinStreakController(const PlayerDataManager& playerData, const RemoteConfiguration& remoteConfig);

    /// The streaks that the streak bar marks. The last is the longest streak there is.
    static constexpr std::array kMilestones{2, 5, PlayerDataManager::kMaxWinStreak};

    /// The highest of the streak bar's markers that a streak has reached, or 0.
    static int MilestoneOf(int streak);
    /// The markers, for a view.
    static QVariantList MilestoneList();

    /// The table in use. A remote setting chooses it, and may change at any time.
    const WinStreakRewardData& RewardData() const;
    std::span<const WinStreakRewardElement> CurrentRewards() const;
    /// The start boosters that the present streak gives for free.
    std::vector<ResourceType> GetStreakResourceBonus() const;

    /// The two tables, as configured.
    WinStreakRewardData startBoosters;
    WinStreakRewardData moveAndDice;

private:
    const PlayerDataManager& playerData_;
    const RemoteConfiguration& remoteConfig_;
};

} // namespace brivane
