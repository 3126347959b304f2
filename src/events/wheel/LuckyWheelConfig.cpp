/*
 * Reads the wheel's rewards and spin costs, and maps a random draw to a reward by weight.
 */
#include "events/wheel/LuckyWheelConfig.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

LuckyWheelConfig LuckyWheelConfig::FromConfig(const ConfigNode& node) {
    const auto readReward = [](const ConfigNode& entry) {
        return LuckyWheelRewardData{ResourceReward::FromConfig(entry["reward"]), entry["weight"].Int(0)};
    };
    LuckyWheelConfig config{node["rewards"].List(readReward), node["pointsRequired"].Ints(1, 1),
                            node["pointsPerWin"].Int(0)};
    // The popup lays out one reward per sector and looks rewards up by those indices, so the
    // counts must agree.
    node["rewards"].Require(config.rewards.size() == kSectorCount,
                            QString("must have %1 entries, one for each sector").arg(kSectorCount));
    return config;
}

float LuckyWheelConfig::TotalWeight() const {
    float total = 0;
    for (const LuckyWheelRewardData& entry : rewards)
        total += static_cast<float>(entry.weight);
    return total;
}

int LuckyWheelConfig::RewardAt(float draw) const {
    for (int index = 0; index < std::ssize(rewards); ++index) {
        const auto weight = static_cast<float>(rewards[index].weight);
        // With weights 5, 3 and 10, a draw of 7 passes the first, leaving 2, and lands on the
        // second.
        if (draw <= weight)
            return index;
        draw -= weight;
    }
    // Reached if the draw exceeds the total weight.
    return 0;
}

} // namespace brivane
