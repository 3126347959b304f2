#pragma once

#include "engine/Scope.h"

namespace brivane {

class BoardCamera;
class BoardController;
class ComboController;
class GameController;
class InGameFxController;
class InputController;
class UIGamePlay;
struct Services;
struct StoreModule;

/// Playing a level. Its features call one another through it, though never from their constructors.
struct LevelModule {
    LevelModule(Services& services, StoreModule& store);
    ~LevelModule();

    /// The gameplay scene comes and goes: it is reloaded after the player gives up a level.
    void LoadScene();
    void UnloadScene();

    Services& services;
    StoreModule& store;
    /// Runs every routine and tween of the level being played, and is cleared with it.
    Scope scope;

    const std::unique_ptr<BoardCamera> camera;
    const std::unique_ptr<BoardController> board;
    const std::unique_ptr<InputController> input;
    const std::unique_ptr<ComboController> combo;
    const std::unique_ptr<InGameFxController> fx;
    const std::unique_ptr<UIGamePlay> ui;
    const std::unique_ptr<GameController> game;

private:
    Scope scene_;
};

} // namespace brivane
