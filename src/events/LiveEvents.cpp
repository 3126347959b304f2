/*
 * Loads the four event configs and wires each controller to the shared services, its config and
 * the one start popup. The manager receives pointers to the controllers, together with the home
 * and the level signals, and so drives them all from one place.
 */
#include "events/LiveEvents.h"

#include "framework/Services.h"
#include "framework/config/ConfigNode.h"
#include "level/LevelModule.h"
#include "level/flow/GameController.h"

namespace brivane {

namespace {

// Converts `services` to the narrower interfaces that every event controller takes.
EventController::Uses EventUsesOf(Services& services) {
    return {.view = services, .progress = services, .home = services.home, .message = services.message};
}

} // namespace

// Both level signals are reached through `level.game`, so the level module must have its game
// before this runs.
LiveEvents::LiveEvents(Services& services, LevelModule& level)
    : raceConfig(ConfigNode::Load("config/event_race.json")),
      islandConfig(ConfigNode::Load("config/event_island.json")),
      towerConfig(ConfigNode::Load("config/event_tower.json")),
      potionConfig(ConfigNode::Load("config/event_potion.json")),
      startPopup(services, services.clock),
      race(EventUsesOf(services), services, services.random, raceConfig, startPopup),
      island(EventUsesOf(services), services.random, services.decorationRandom, services.resources,
             islandConfig, startPopup),
      tower(EventUsesOf(services), services, towerConfig, startPopup),
      potion(EventUsesOf(services), services, services.random, services.decorationRandom, potionConfig,
             startPopup),
      manager(services.scheduler, services.home, level.game->OnLevelEnd, level.game->OnLevelContinue,
              {&race, &island, &tower, &potion}) {}

} // namespace brivane
