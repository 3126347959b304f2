#include "net/NetModule.h"

namespace brivane {

NetModule::NetModule(Services&) {}

void NetModule::Start() {}

} // namespace brivane
