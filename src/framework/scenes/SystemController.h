#pragma once

#include "engine/Scope.h"

namespace brivane {

class SaveLoadGameData;
class SceneController;
class Scheduler;
struct HomeRequests;

/// Starts the game: loads its scenes and takes a new player straight into the first level.
class SystemController {
public:
    static constexpr int kTargetFrameRate = 60;

    SystemController(Scheduler& scheduler, SceneController& scenes, SaveLoadGameData& save,
                     HomeRequests& home);

    void LoadSceneWhenStart();
    void FirstTimePlayHandle();

    bool initGameplayWhenStart = true;

private:
    SceneController& scenes_;
    SaveLoadGameData& save_;
    HomeRequests& home_;
    Scope scope_;
};

} // namespace brivane
