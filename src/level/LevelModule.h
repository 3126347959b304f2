#pragma once

namespace brivane {

struct Services;
struct StoreModule;

/// Playing a level.
struct LevelModule {
    LevelModule(Services& services, StoreModule& store);

    /// The gameplay scene comes and goes: it is reloaded after the player gives up a level.
    void LoadScene();
    void UnloadScene();
};

} // namespace brivane
