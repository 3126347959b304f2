/*
 * Reads the race settings; the controller indexes bot configurations for four bots and rewards for
 * three places, so neither list may be shorter than that.
 */
#include "events/race/RaceEventConfig.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

namespace {

// Each chance is compared with a random draw, hence the bounds 0 and 1.
RaceEventBotConfig ReadBot(const ConfigNode& node) {
    return {node["playerWinProgressRate"].Float(0, 1), node["playerLoseProgressRate"].Float(0, 1),
            node["timeProgressRate"].Float(0, 1)};
}

} // namespace

RaceEventConfig::RaceEventConfig(const ConfigNode& node)
    : EventConfig(node),
      levelsRequired(node["levelsRequired"].Int(1)),
      botProgressTime(node["botProgressTime"].Int(1)),
      botConfigs(node["botConfigs"].List(ReadBot, kRaceBots)),
      topRewards(node["topRewards"].List(RewardData::FromConfig, kPodiumPlaces)) {}

} // namespace brivane
