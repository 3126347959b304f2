#include "level/tutorial/TutorialSaveLoad.h"

#include "framework/save/SaveKey.h"
#include "platform/storage/KeyValueStore.h"

namespace brivane::TutorialSaveLoad {

namespace {

QString KeyOf(TutorialType type) {
    return SavedKeys::Filled(SavedKeys::kTutorialDone, type);
}

} // namespace

bool IsDoneTutorial(const KeyValueStore& store, TutorialType type) {
    return store.GetFlag(KeyOf(type));
}

void SetDoneTutorial(KeyValueStore& store, TutorialType type) {
    store.SetFlag(KeyOf(type), true);
}

} // namespace brivane::TutorialSaveLoad
