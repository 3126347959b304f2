/*
 * Builds the season pass settings from config and checks that the two reward lists match.
 */
#include "events/seasonpass/BPConfig.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

BPConfig BPConfig::FromConfig(const ConfigNode& node) {
    // The periods and deposit step start at 1 because BPController divides by daysInSeason and
    // depositPerLevel.
    BPConfig config{.freeReward = node["freeReward"].List(RewardData::FromConfig, 2),
                    .paidReward = node["paidReward"].List(RewardData::FromConfig),
                    .DefaultPriceForBp = node["DefaultPriceForBp"].String(),
                    .daysInSeason = node["daysInSeason"].Int(1),
                    .maxDeposit = node["maxDeposit"].Int(1),
                    .depositPerLevel = node["depositPerLevel"].Int(1),
                    .bonusPerday = node["bonusPerday"].Int(0, 100),
                    .pointsPerWin = node["pointsPerWin"].Int(0),
                    .waitForTopBar = node.BoolOr("waitForTopBar", false)};
    // One index addresses both lists, so a shorter paid list would leave levels without a reward.
    node["paidReward"].Require(config.paidReward.size() == config.freeReward.size(),
                               "must be as long as freeReward");
    return config;
}

} // namespace brivane
