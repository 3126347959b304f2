#include "events/EventsModule.h"

namespace brivane {

EventsModule::EventsModule(Services& services, NetModule& net, StoreModule& store, LevelModule& level)
    : live(services, level), progressions(services, net, store, level) {}

void EventsModule::Start() {
    // First, so that on the return home the events queue their popups ahead of the weekly tasks.
    live.manager.Start();
    progressions.Start();
}

} // namespace brivane
