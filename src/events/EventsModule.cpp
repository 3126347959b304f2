#include "events/EventsModule.h"

namespace brivane {

EventsModule::EventsModule(Services& services, StoreModule&, LevelModule& level) : live(services, level) {}

void EventsModule::Start() {
    live.manager.Start();
}

} // namespace brivane
