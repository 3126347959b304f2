/*
 * Keeps one saved flag per lesson, which is set here but never taken back.
 */
#include "level/tutorial/TutorialSaveLoad.h"

#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"

namespace brivane::TutorialSaveLoad {

namespace {

// Reading and writing both build the key here, so that they can't drift apart.
SavedKeys::Name KeyOf(TutorialType type) {
    return SavedKeys::Filled(SavedKeys::kTutorialDone, type);
}

} // namespace

bool IsDoneTutorial(const SaveLoadGameData& save, TutorialType type) {
    return save.GetBoolValue(KeyOf(type));
}

void SetDoneTutorial(SaveLoadGameData& save, TutorialType type) {
    save.SetBoolValue(KeyOf(type), true);
}

} // namespace brivane::TutorialSaveLoad
