/*
 * Runs scene loads and unloads as routines that begin their work a frame after the call.
 * MainStreamAsyncLoad collects load handles in asyncLoadList_, and one RunLoadPhase waits for them
 * all, so a request made during a phase joins it. The phase then clears the list, hides the screen
 * and raises LoadingFinished. Reload runs apart from this and raises no such signal.
 */
#include "framework/scenes/SceneController.h"

#include "engine/Scheduler.h"

namespace brivane {

SceneController::SceneController(const ViewServices& view)
    : scheduler_(view.scheduler), loadingScreenUI_(view), scope_(view.scheduler) {}

void SceneController::MainStreamAsyncLoad(const QString& sceneName, bool showLoadingScreen,
                                          LoadSceneMode mode) {
    if (showLoadingScreen)
        loadingScreenUI_.Show();
    if (mode == LoadSceneMode::Single)
        for (const auto& [name, entry] : scenes_)
            if (entry.isLoaded)
                AsyncUnload(name);
    asyncLoadList_.push_back(AsyncLoadAdditiveScene(sceneName));
    // A running phase watches the whole list, so a second one is not needed.
    if (!IsLoading())
        phase_ = scope_.Start(RunLoadPhase());
}

TaskHandle SceneController::AsyncLoadAdditiveScene(const QString& sceneName) {
    return scope_.Start(Load(sceneName));
}

TaskHandle SceneController::AsyncUnload(const QString& sceneName) {
    return scope_.Start(Unload(sceneName));
}

void SceneController::UnloadAndReloadGamePlayScene(std::function<void()> onComplete) {
    scope_.Start(Reload(kGameplayScene, std::move(onComplete)));
}

bool SceneController::CheckMainStreamLoaded() const {
    return !asyncLoadList_.empty() && std::ranges::none_of(asyncLoadList_, &TaskHandle::IsRunning);
}

Routine SceneController::RunLoadPhase() {
    co_await NextFrame();
    // Skipped when the screen is hidden. The tolerance spares an extra frame when the summed frame
    // times end a hair below the minimum.
    for (double timeCount = 0; loadingScreenUI_.IsActive() && timeCount < kMinLoadTime - kTimeEpsilon;) {
        timeCount += scheduler_.DeltaTime();
        // Time alone moves the bar up to about 0.95: 1.5 of 3 seconds gives 0.475. The rest waits
        // for the real loads.
        loadingScreenUI_.UpdateProgress(static_cast<float>(timeCount * 0.95 / kMinLoadTime));
        co_await NextFrame();
    }
    co_await Until([this] { return CheckMainStreamLoaded(); });
    loadingScreenUI_.UpdateProgress(1);
    co_await NextFrame();

    asyncLoadList_.clear();
    loadingScreenUI_.Hide();
    LoadingFinished();
}

Routine SceneController::Load(QString sceneName) {
    co_await NextFrame();
    Entry& entry = scenes_.at(sceneName);
    co_await entry.scene.load();
    // Set only once the scene's own routine has ended. The reference survives the wait because map
    // entries do not move.
    entry.isLoaded = true;
}

Routine SceneController::Unload(QString sceneName) {
    // Never inside the call: the caller is usually a part of the scene.
    co_await NextFrame();
    Entry& entry = scenes_.at(sceneName);
    // Clearing the flag first makes a repeated unload do nothing. The unload function may be
    // empty.
    if (std::exchange(entry.isLoaded, false) && entry.scene.unload)
        entry.scene.unload();
}

Routine SceneController::Reload(QString sceneName, std::function<void()> onComplete) {
    // The contains test comes first because the index operator would add an entry for an unknown
    // name.
    if (!scenes_.contains(sceneName) || !scenes_[sceneName].isLoaded) {
        qCritical("Scene '%s' is not loaded or doesn't exist!", qPrintable(sceneName));
        co_return;
    }
    co_await Unload(sceneName);
    co_await Load(sceneName);
    if (onComplete)
        onComplete();
    qInfo("Scene '%s' has been reloaded successfully.", qPrintable(sceneName));
}

} // namespace brivane
