#include "level/LevelModule.h"

namespace brivane {

LevelModule::LevelModule(Services&, StoreModule&) {}

void LevelModule::LoadScene() {}

void LevelModule::UnloadScene() {}

} // namespace brivane
