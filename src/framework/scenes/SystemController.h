#pragma once

#include "engine/Scope.h"

namespace brivane {

struct Services;

/// Starts the game: loads its scenes and takes a new player straight into the first level.
class SystemController {
public:
    static constexpr int kTargetFrameRate = 60;

    explicit SystemController(Services& services);

    void LoadSceneWhenStart();
    void FirstTimePlayHandle();

    bool initGameplayWhenStart = true;

private:
    Services& services_;
    Scope scope_;
};

} // namespace brivane
