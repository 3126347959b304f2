#pragma once

#include "home/settings/UISetting.h"

namespace brivane {

struct EventsModule;
struct LevelModule;
struct NetModule;
struct Services;
struct SocialModule;
struct StoreModule;

/// The home screen and all that belongs to it.
struct HomeModule {
    HomeModule(Services& services, NetModule& net, StoreModule& store, LevelModule& level,
               EventsModule& events, SocialModule& social);

    void Start();

    UISetting settings;
};

} // namespace brivane
