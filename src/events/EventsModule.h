#pragma once

#include "events/LiveEvents.h"
#include "events/Progressions.h"

namespace brivane {

struct LevelModule;
struct NetModule;
struct Services;
struct StoreModule;

/// The live events and the long-running progressions.
struct EventsModule {
    EventsModule(Services& services, NetModule& net, StoreModule& store, LevelModule& level);

    void Start();

    LiveEvents live;
    Progressions progressions;
};

} // namespace brivane
