#include "home/HomeModule.h"

#include "framework/Services.h"
#include "net/NetModule.h"
#include "store/StoreModule.h"

namespace brivane {

HomeModule::HomeModule(Services& services, NetModule& net, StoreModule& store, LevelModule& level,
                       EventsModule& events, SocialModule& social)
    : net(net),
      store(store),
      level(level),
      events(events),
      social(social),
      settings(services, services.bus, services.playerData, store.purchases),
      popupRate(services, services.playerData, store.rating),
      profile(services, services.user, services.playerData, services.bus, services.message, services.home,
              net.packets),
      building(services,
               {.bus = services.bus,
                .playerData = services.playerData,
                .resources = services.resources,
                .rewards = services.rewards,
                .toasts = services.toasts,
                .decorationRandom = services.decorationRandom,
                .home = services.home},
               services.user, services.vfx),
      dailyReward(services, services,
                  {.bus = services.bus,
                   .playerData = services.playerData,
                   .resources = services.resources,
                   .bootstrap = services.bootstrap,
                   .ads = store.ads,
                   .analytics = store.analytics},
                  services.scenes, services.home, services.toasts),
      starChest(services, services.homeMenu, services.user, services.save, services.message, services.random,
                services.resources, services.rewards),
      testPanel(services.isDev
                    ? std::make_unique<HomeTestController>(
                          services, services.home, services.message, services.user, services.resources,
                          services.bootstrap, services.piggyBank, services.random, *this)
                    : nullptr),
      hub(services,
          {.home = services.home,
           .menu = services.homeMenu,
           .user = services.user,
           .save = services.save,
           .playerData = services.playerData,
           .bus = services.bus,
           .resources = services.resources,
           .shop = services.shop},
          services.scenes, *this) {}

void HomeModule::Start() {
    building.Start();
    dailyReward.Start();
    hub.Start();
}

} // namespace brivane
