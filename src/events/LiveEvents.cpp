#include "events/LiveEvents.h"

#include "framework/config/ConfigNode.h"
#include "level/LevelModule.h"
#include "level/flow/GameController.h"

namespace brivane {

LiveEvents::LiveEvents(Services& services, LevelModule& level)
    : raceConfig(ConfigNode::Load("config/event_race.json")),
      islandConfig(ConfigNode::Load("config/event_island.json")),
      towerConfig(ConfigNode::Load("config/event_tower.json")),
      potionConfig(ConfigNode::Load("config/event_potion.json")),
      startPopup(services, services.clock),
      race(services, raceConfig, startPopup),
      island(services, islandConfig, startPopup),
      tower(services, towerConfig, startPopup),
      potion(services, potionConfig, startPopup),
      manager(services, level.game->OnLevelEnd, level.game->OnLevelContinue,
              {&race, &island, &tower, &potion}, potion) {}

} // namespace brivane
