#include "framework/scenes/SystemController.h"

#include "framework/requests/HomeRequests.h"
#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/scenes/SceneController.h"

namespace brivane {

SystemController::SystemController(Services& services) : services_(services), scope_(services.scheduler) {
    scope_.Listen(services.scenes.LoadingFinished, [this] { FirstTimePlayHandle(); });
}

void SystemController::LoadSceneWhenStart() {
    services_.scenes.LoadSceneAdditive(SceneController::kHomeScene, true);
    if (initGameplayWhenStart)
        services_.scenes.LoadSceneAdditive(SceneController::kGameplayScene, true);
}

void SystemController::FirstTimePlayHandle() {
    using SavedKeys::kFirstTimePlayGame;
    if (services_.save.GetIntValue(kFirstTimePlayGame) != 0)
        return;
    services_.save.SetIntValue(kFirstTimePlayGame, 1);
    services_.home.EnterGameplay();
    qInfo("First time!");
}

} // namespace brivane
