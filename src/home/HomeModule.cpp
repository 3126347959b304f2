#include "home/HomeModule.h"

#include "store/StoreModule.h"

namespace brivane {

HomeModule::HomeModule(Services& services, NetModule& net, StoreModule& store, LevelModule& level,
                       EventsModule& events, SocialModule& social)
    : net(net),
      store(store),
      level(level),
      events(events),
      social(social),
      settings(services, store.purchases),
      popupRate(services, store.rating),
      profile(services, net),
      building(services),
      dailyReward(services, store),
      starChest(services),
      testPanel(services.isDev ? std::make_unique<HomeTestController>(services, *this) : nullptr),
      hub(services, *this) {}

void HomeModule::Start() {
    building.Start();
    dailyReward.Start();
    hub.Start();
}

} // namespace brivane
