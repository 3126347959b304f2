#include "home/HomeModule.h"

namespace brivane {

HomeModule::HomeModule(Services& services, NetModule&, StoreModule&, LevelModule&, EventsModule&,
                       SocialModule&)
    : settings(services) {}

void HomeModule::Start() {}

} // namespace brivane
