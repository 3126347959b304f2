#include "events/LiveEvents.h"

#include "framework/Services.h"
#include "framework/config/ConfigNode.h"
#include "level/LevelModule.h"
#include "level/flow/GameController.h"

namespace brivane {

namespace {

EventController::Uses EventUsesOf(Services& services) {
    return {.view = services,
            .clock = services.clock,
            .save = services.save,
            .user = services.user,
            .homeMenu = services.homeMenu,
            .home = services.home,
            .message = services.message};
}

} // namespace

LiveEvents::LiveEvents(Services& services, LevelModule& level)
    : raceConfig(ConfigNode::Load("config/event_race.json")),
      islandConfig(ConfigNode::Load("config/event_island.json")),
      towerConfig(ConfigNode::Load("config/event_tower.json")),
      potionConfig(ConfigNode::Load("config/event_potion.json")),
      startPopup(services, services.clock),
      race(EventUsesOf(services), services.random, services.bootstrap, services.resources, services.rewards,
           raceConfig, startPopup),
      island(EventUsesOf(services), services.random, services.decorationRandom, services.resources,
             islandConfig, startPopup),
      tower(EventUsesOf(services),
            {services.save, services.resources, services.bootstrap, services.rewards, services.vfx},
            towerConfig, startPopup),
      potion(EventUsesOf(services), services.random, services.decorationRandom, services.resources,
             services.bootstrap, services.rewards, potionConfig, startPopup),
      manager(services.scheduler, services.home, level.game->OnLevelEnd, level.game->OnLevelContinue,
              {&race, &island, &tower, &potion}, potion) {}

} // namespace brivane
