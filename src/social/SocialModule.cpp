#include "social/SocialModule.h"

namespace brivane {

SocialModule::SocialModule(Services&, NetModule&, StoreModule&, LevelModule&) {}

void SocialModule::Start() {}

} // namespace brivane
