#pragma once

namespace brivane {

struct LevelModule;
struct Services;
struct StoreModule;

/// The live events and the long-running progressions.
struct EventsModule {
    EventsModule(Services& services, StoreModule& store, LevelModule& level);

    void Start();
};

} // namespace brivane
