#pragma once

#include "framework/config/ResourceType.h"

#include <memory>
#include <span>
#include <vector>

namespace brivane {

class ConfigNode;

struct ResourceReward {
    ResourceReward() = default;
    ResourceReward(ResourceType type, int amount, bool infinite = false)
        : ResourceReward(type, amount, 0, infinite) {}
    ResourceReward(ResourceType type, int amount, int id, bool infinite)
        : rewardType(type), rewardId(id), quantity(amount), isInfinite(infinite) {}

    /// {"rewardType": "COIN", "quantity": 50}, with optional "rewardId" and "isInfinite".
    static ResourceReward FromConfig(const ConfigNode& node);

    friend bool operator==(const ResourceReward&, const ResourceReward&) = default;

    ResourceType rewardType = ResourceType::COIN;
    int rewardId = 0;
    /// Units, or minutes of unlimited use when `isInfinite`.
    int quantity = 0;
    bool isInfinite = false;
};

/// A set of rewards. Copies share their entries, so that the rewriting done by a grant shows in every copy.
class RewardData {
public:
    RewardData() = default;
    RewardData(std::vector<ResourceReward> rewards)
        : rewards_(std::make_shared<std::vector<ResourceReward>>(std::move(rewards))) {}
    RewardData(std::initializer_list<ResourceReward> rewards) : RewardData(std::vector(rewards)) {}

    /// An array of rewards.
    static RewardData FromConfig(const ConfigNode& node);

    std::span<ResourceReward> Rewards() const { return rewards_ ? *rewards_ : std::span<ResourceReward>{}; }
    int Count() const { return static_cast<int>(Rewards().size()); }

private:
    std::shared_ptr<std::vector<ResourceReward>> rewards_;
};

} // namespace brivane
