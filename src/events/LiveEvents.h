/*
 * Holds the timed events by value, so they share one lifetime and are built in the order declared.
 */
#pragma once

#include "events/island/TreasureIslandEventController.h"
#include "events/potion/PotionCraftEventController.h"
#include "events/race/RaceEventController.h"
#include "events/scheduler/GameEventsManager.h"
#include "events/scheduler/StartEventPopup.h"
#include "events/tower/WinStreakEventController.h"

namespace brivane {

struct Services;
struct LevelModule;

/// The four timed events and their scheduler.
struct LiveEvents {
    LiveEvents(Services& services, LevelModule& level);

    // Configs and popup come before the controllers, whose constructors receive them.
    RaceEventConfig raceConfig;
    TreasureIslandEventConfig islandConfig;
    WinStreakEventConfig towerConfig;
    PotionCraftEventConfig potionConfig;

    StartEventPopup startPopup;
    RaceEventController race;
    TreasureIslandEventController island;
    WinStreakEventController tower;
    PotionCraftEventController potion;
    // Stays last: it is given the controllers' addresses, and so is destroyed before them.
    GameEventsManager manager;
};

} // namespace brivane
