#pragma once

#include "events/LiveEvents.h"

namespace brivane {

struct LevelModule;
struct Services;
struct StoreModule;

/// The live events and the long-running progressions.
struct EventsModule {
    EventsModule(Services& services, StoreModule& store, LevelModule& level);

    void Start();

    LiveEvents live;
};

} // namespace brivane
