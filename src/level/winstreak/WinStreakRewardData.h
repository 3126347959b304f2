#pragma once

#include "engine/EnumName.h"

#include <QString>

#include <span>
#include <vector>

namespace brivane {

class ConfigNode;

/// The start boosters have the numbers of their `ResourceType`.
enum class WinStreakRewardType {
    NONE,
    BONUS_MOVE,
    BONUS_DICE,
    START_BOOSTER1 = 100,
    START_BOOSTER2,
    START_BOOSTER3,
};

template <>
inline constexpr int kEnumLimit<WinStreakRewardType> = 103;

struct WinStreakRewardElement {
    WinStreakRewardType TypeReward = WinStreakRewardType::NONE;
    int Amount = 0;
};

struct RewardTier {
    QString Icon;
    /// The shortest streak that earns it.
    int tier = 0;
    std::vector<WinStreakRewardElement> rewards;
};

/// What a streak of won levels brings to the next one.
struct WinStreakRewardData {
    /// The panels picture this many tiers, so a table has no fewer.
    static constexpr int kShownTiers = 3;

    static WinStreakRewardData FromConfig(const ConfigNode& node);

    /// Null below the first tier.
    const RewardTier* GetRewardTier(int consecutive) const;
    std::span<const WinStreakRewardElement> GetRewardElement(int consecutive) const;
    QString GetIcon(int consecutive) const;

    QString DefaultIcon;
    QString ThumbailIcon;
    std::vector<RewardTier> rewards;
};

} // namespace brivane
