/*
 * Asks for the opening scenes, which share one loading phase, and listens for its end to send a
 * new player into gameplay. The saved flag decides who is new.
 */
#include "framework/scenes/SystemController.h"

#include "framework/requests/HomeRequests.h"
#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/scenes/SceneController.h"

namespace brivane {

SystemController::SystemController(Scheduler& scheduler, SceneController& scenes, SaveLoadGameData& save,
                                   HomeRequests& home)
    : scenes_(scenes), save_(save), home_(home), scope_(scheduler) {
    scope_.Listen(scenes.LoadingFinished, [this] { FirstTimePlayHandle(); });
}

void SystemController::LoadSceneWhenStart() {
    scenes_.LoadSceneAdditive(SceneController::kHomeScene, true);
    if (initGameplayWhenStart)
        scenes_.LoadSceneAdditive(SceneController::kGameplayScene, true);
}

void SystemController::FirstTimePlayHandle() {
    using SavedKeys::kFirstTimePlayGame;
    if (save_.GetIntValue(kFirstTimePlayGame) != 0)
        return;
    // Stored before entering gameplay, so whatever that sets off already finds the flag, and later
    // finished loads return early.
    save_.SetIntValue(kFirstTimePlayGame, 1);
    home_.EnterGameplay();
    qInfo("First time!");
}

} // namespace brivane
