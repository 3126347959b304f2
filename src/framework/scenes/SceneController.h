/*
 * Declares the registry of scenes and the loading screen that covers their loading. Scenes are
 * registered with AddScene before they are asked for, as the routines look them up by name. The
 * public load calls all end in MainStreamAsyncLoad, except AsyncLoadAdditiveScene, which loads
 * without a loading phase.
 */
#pragma once

#include "framework/scenes/LoadingScreenUI.h"

#include <map>

namespace brivane {

// Single also starts the unloading of each scene marked as loaded at the time of the call;
// Additive leaves them alone.
enum class LoadSceneMode { Single, Additive };

/// Loads the game's scenes, behind the loading screen when asked.
class SceneController {
public:
    static constexpr auto kHomeScene = "Home";
    static constexpr auto kGameplayScene = "Brivane";
    // In seconds, and applied only while the loading screen is active.
    static constexpr double kMinLoadTime = 3;

    /// How a scene comes and goes. Loading may take any number of frames.
    struct Scene {
        std::function<Routine()> load;
        std::function<void()> unload;
    };

    explicit SceneController(const ViewServices& view);

    // Adding a name again replaces its functions and marks it as not loaded.
    void AddScene(const QString& name, Scene scene) { scenes_[name] = {std::move(scene)}; }

    void MainStreamAsyncLoad(const QString& sceneName, bool showLoadingScreen, LoadSceneMode mode);
    void LoadScene(const QString& sceneName, bool showLoadingScreen) {
        MainStreamAsyncLoad(sceneName, showLoadingScreen, LoadSceneMode::Single);
    }
    void LoadSceneAdditive(const QString& sceneName, bool showLoadingScreen) {
        MainStreamAsyncLoad(sceneName, showLoadingScreen, LoadSceneMode::Additive);
    }
    TaskHandle AsyncLoadAdditiveScene(const QString& sceneName);
    TaskHandle AsyncUnload(const QString& sceneName);
    void UnloadAndReloadGamePlayScene(std::function<void()> onComplete = {});
    bool CheckMainStreamLoaded() const;

    bool IsLoading() const { return phase_.IsRunning(); }
    LoadingScreenUI& LoadingScreen() { return loadingScreenUI_; }

    /// The loading screen has just gone.
    Signal<> LoadingFinished;

private:
    struct Entry {
        Scene scene;
        bool isLoaded = false;
    };

    Routine RunLoadPhase();
    // The routines take the name by value, since they go on after the caller's string may be gone.
    Routine Load(QString sceneName);
    Routine Unload(QString sceneName);
    Routine Reload(QString sceneName, std::function<void()> onComplete);

    Scheduler& scheduler_;
    LoadingScreenUI loadingScreenUI_;
    std::map<QString, Entry> scenes_;
    std::vector<TaskHandle> asyncLoadList_;
    TaskHandle phase_;
    // Declared last, so it is destroyed before the members that its routines use.
    Scope scope_;
};

} // namespace brivane
