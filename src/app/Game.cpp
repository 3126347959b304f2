/*
 * Builds a whole game from its options, one module on top of another, and runs it frame by frame.
 * The constructor makes each module after those it takes by reference, then registers the two
 * scenes and asks the system controller for the first load. Tick advances the scheduler and then
 * saves; Quit comes last, announcing the end before the final commit.
 */
#include "app/Game.h"

#include "app/BuiltInServer.h"
#include "app/Timing.h"
#include "events/EventsModule.h"
#include "framework/FrameworkModule.h"
#include "home/HomeModule.h"
#include "level/LevelModule.h"
#include "level/flow/GameController.h"
#include "net/NetModule.h"
#include "platform/Platform.h"
#include "social/SocialModule.h"
#include "store/StoreModule.h"

namespace brivane {

// The order matters: `random_` must be seeded before `decorationRandom_` is forked from it.
Game::Game(const GameOptions& options, const WallClock& clock)
    : random_(options.seed), decorationRandom_(random_.Fork()), identityRandom_(options.identitySeed) {
    platform_ = std::make_unique<Platform>(scheduler_, options.dataDir, options.useDevices);
    framework_ = std::make_unique<FrameworkModule>(scheduler_, clock, random_, decorationRandom_, *platform_,
                                                   options.isDev);
    Services& services = GetServices();

    net_ = std::make_unique<NetModule>(services, identityRandom_);
    net_->country.geoLocationUrl = options.geoLocationUrl;
    if (options.server)
        net_->socket.SetEndpoint(options.server->host, options.server->port);
    else
        builtInServer_ = std::make_unique<BuiltInServer>(scheduler_, clock, *net_, options);

    store_ = std::make_unique<StoreModule>(services, *platform_);

    level_ = std::make_unique<LevelModule>(services, *store_);

    events_ = std::make_unique<EventsModule>(services, *net_, *store_, *level_);

    social_ = std::make_unique<SocialModule>(services, *net_, *store_);

    // Net, below the level, cannot name it: a won level goes to the server from here.
    wiring_.Listen(level_->game->OnLevelEnd, [this](LevelEndResult result) {
        if (result.isPlayerWin)
            net_->wins.Add(result.gamemode);
    });

    home_ = std::make_unique<HomeModule>(services, *net_, *store_, *level_, *events_, *social_);

    services.scenes.AddScene(SceneController::kHomeScene, {.load = [this] { return LoadHomeScene(); }});
    services.scenes.AddScene(SceneController::kGameplayScene, {.load = [this] { return LoadGameplayScene(); },
                                                               .unload = [this] { level_->UnloadScene(); }});
    framework_->system.LoadSceneWhenStart();
}

Game::~Game() {
    // While everything that a routine's locals may touch is still alive.
    scheduler_.StopAll();
}

void Game::Tick(double realSeconds) {
    // The scheduler goes first, so that what this frame's work changes is in this frame's save.
    scheduler_.Tick(realSeconds);
    framework_->autoSave.CommitFrame();
}

bool Game::Quit() {
    // Before the commit, so that anything still changed on quitting is covered by the result
    // returned.
    framework_->app.Quitting();
    return framework_->autoSave.Commit();
}

Services& Game::GetServices() {
    return framework_->services;
}

Routine Game::LoadHomeScene() {
    // The lambda reads the member at each check, so a condition set by `DelayLoadingUntil` after
    // construction still counts.
    co_await Until([this] { return isViewReady_(); });
    framework_->sound.Start();
    framework_->resources.Start();
    net_->Start();
    store_->Start();
    events_->Start();
    social_->Start();
    home_->Start();
    qCDebug(timingLog, "scenes loaded");
}

// Has nothing to wait for; `co_return` alone makes it the coroutine that a scene's load must be.
Routine Game::LoadGameplayScene() {
    level_->LoadScene();
    co_return;
}

} // namespace brivane
