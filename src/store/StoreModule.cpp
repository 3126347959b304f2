#include "store/StoreModule.h"

namespace brivane {

StoreModule::StoreModule(Services&, Platform&) {}

void StoreModule::Start() {}

} // namespace brivane
