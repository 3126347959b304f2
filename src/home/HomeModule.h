#pragma once

#include "home/building/BuildingFeature.h"
#include "home/cheat/HomeTestController.h"
#include "home/daily/DailyRewardManager.h"
#include "home/hub/UIHomeController.h"
#include "home/profile/ProfileController.h"
#include "home/settings/PopupRate.h"
#include "home/settings/UISetting.h"
#include "home/starchest/StarChestController.h"

namespace brivane {

struct Services;
struct EventsModule;
struct LevelModule;
struct NetModule;
struct SocialModule;
struct StoreModule;

/// The home screen and all that belongs to it. It hands the hub and the test panel the parts of the modules
/// below that they read.
struct HomeModule {
    HomeModule(Services& services, NetModule& net, StoreModule& store, LevelModule& level,
               EventsModule& events, SocialModule& social);

    void Start();

    UISetting settings;
    PopupRate popupRate;
    ProfileController profile;
    BuildingFeature building;
    DailyRewardManager dailyReward;
    StarChestController starChest;
    /// Only in the development configuration.
    std::unique_ptr<HomeTestController> testPanel;
    UIHomeController hub;
};

} // namespace brivane
