/*
 * Reads a reward table from its configuration and finds what a given streak earns. GetRewardTier
 * does the search, and the icon and reward lookups both build on it, each with its own answer for
 * a streak below the first tier.
 */
#include "level/winstreak/WinStreakRewardData.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

namespace {

WinStreakRewardElement ReadElement(const ConfigNode& node) {
    return {node["TypeReward"].Enum<WinStreakRewardType>(), node["Amount"].Int(1, 99)};
}

RewardTier ReadTier(const ConfigNode& node) {
    return {node["Icon"].String(), node["tier"].Int(1), node["rewards"].List(ReadElement)};
}

} // namespace

WinStreakRewardData WinStreakRewardData::FromConfig(const ConfigNode& node) {
    // The values follow the order of the fields. The two icons have the same type, so swapping
    // them would still compile.
    return {node["DefaultIcon"].String(), node["ThumbailIcon"].String(),
            node["rewards"].List(ReadTier, kShownTiers)};
}

const RewardTier* WinStreakRewardData::GetRewardTier(int consecutive) const {
    // Searching from the end finds the highest tier earned only if the tiers ascend. With tiers 2,
    // 5 and 10, a streak of 7 gives tier 5 and a streak of 1 gives null.
    for (const RewardTier& reward : rewards | std::views::reverse)
        if (reward.tier <= consecutive)
            return &reward;
    return nullptr;
}

std::span<const WinStreakRewardElement> WinStreakRewardData::GetRewardElement(int consecutive) const {
    const RewardTier* tier = GetRewardTier(consecutive);
    return tier ? tier->rewards : std::span<const WinStreakRewardElement>{};
}

QString WinStreakRewardData::GetIcon(int consecutive) const {
    const RewardTier* tier = GetRewardTier(consecutive);
    return tier ? tier->Icon : DefaultIcon;
}

} // namespace brivane
