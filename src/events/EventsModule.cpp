#include "events/EventsModule.h"

namespace brivane {

EventsModule::EventsModule(Services& services, NetModule& net, StoreModule& store, LevelModule& level)
    : live(services, level), progressions(services, net, store, level) {}

void EventsModule::Start() {
    progressions.Start();
    live.manager.Start();
}

} // namespace brivane
