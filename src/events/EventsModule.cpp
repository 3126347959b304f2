#include "events/EventsModule.h"

namespace brivane {

EventsModule::EventsModule(Services&, StoreModule&, LevelModule&) {}

void EventsModule::Start() {}

} // namespace brivane
