#pragma once

#include "engine/Scope.h"
#include "level/end/EndingLevel.h"
#include "level/stage/LevelStage.h"

namespace brivane {

class BoardCamera;
class BoardController;
class Cheat;
class ComboController;
class DiceController;
class GameController;
class InGameFxController;
class InputController;
class PropLayer;
class SelectBoosterPopup;
class ToolController;
class TutorialManager;
class UIGamePlay;
class UIUseBooster;
class UnlockBoosterIngamePopup;
class UnlockBoosterStartgamePopup;
class WinStreakController;
class WinStreakRewardShowUpAnim;
struct AppEvents;
struct LevelRequests;
struct Services;
struct StoreModule;

/// Playing a level. It builds its features and hands each the ones it uses; the modules above reach them
/// here.
struct LevelModule {
    LevelModule(Services& services, StoreModule& store);
    ~LevelModule();

    /// The gameplay scene comes and goes: it is reloaded after the player gives up a level.
    void LoadScene();
    void UnloadScene();

    /// What the level hears and answers while its scene is loaded: the app's news and the store's requests.
    AppEvents& app;
    LevelRequests& levelRequests;
    /// Runs every routine and tween of the level being played, and is cleared with it.
    Scope scope;

    // From the bottom up. A feature is built from those listed before it, and asks those after it only
    // through its own signals and queries, which they answer as they are built.
    const std::unique_ptr<BoardCamera> camera;
    const std::unique_ptr<InGameFxController> fx;
    const std::unique_ptr<PropLayer> props;
    LevelStage stage;
    const std::unique_ptr<TutorialManager> tutorial;
    const std::unique_ptr<WinStreakController> winStreak;
    const std::unique_ptr<BoardController> board;
    const std::unique_ptr<ComboController> combo;
    const std::unique_ptr<InputController> input;
    const std::unique_ptr<ToolController> tools;
    const std::unique_ptr<UIUseBooster> toolPicker;
    const std::unique_ptr<DiceController> dice;
    const std::unique_ptr<WinStreakRewardShowUpAnim> showUp;
    /// Null outside the development configuration.
    const std::unique_ptr<Cheat> cheat;
    /// The level as the popups that end it see it; the flow and the display answer what they ask.
    EndingLevel ending;
    const std::unique_ptr<UIGamePlay> ui;
    const std::unique_ptr<GameController> game;

    // Shown over the home screen.
    const std::unique_ptr<SelectBoosterPopup> selectBoosterPopup;
    const std::unique_ptr<UnlockBoosterIngamePopup> unlockBoosterIngamePopup;
    const std::unique_ptr<UnlockBoosterStartgamePopup> unlockBoosterStartgamePopup;

private:
    Scope scene_;
};

} // namespace brivane
