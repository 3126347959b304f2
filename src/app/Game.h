#pragma once

#include "app/GameOptions.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Scope.h"

namespace brivane {

class BuiltInServer;
class WallClock;
struct EventsModule;
struct FrameworkModule;
struct HomeModule;
struct LevelModule;
struct NetModule;
struct Platform;
struct Services;
struct SocialModule;
struct StoreModule;

/// One running game. It owns everything, and needs no window.
class Game {
public:
    /// Throws `StorageError` or `ConfigError`.
    Game(const GameOptions& options, const WallClock& clock);
    ~Game();

    /// Runs one frame and saves what has changed since the last.
    void Tick(double realSeconds);
    /// Returns whether everything was saved.
    bool Quit();
    /// The loading screen stays up until `isReady`.
    void DelayLoadingUntil(std::function<bool()> isReady) { isViewReady_ = std::move(isReady); }

    Services& GetServices();
    Platform& GetPlatform() { return *platform_; }
    FrameworkModule& Framework() { return *framework_; }
    NetModule& Net() { return *net_; }
    /// Null when the options name a server.
    BuiltInServer* GetBuiltInServer() { return builtInServer_.get(); }
    StoreModule& Store() { return *store_; }
    LevelModule& Level() { return *level_; }
    EventsModule& Events() { return *events_; }
    SocialModule& Social() { return *social_; }
    HomeModule& Home() { return *home_; }

private:
    Routine LoadHomeScene();
    Routine LoadGameplayScene();

    Scheduler scheduler_;
    /// Play's chance, seeded as given; decoration's is forked from it.
    Random random_;
    Random decorationRandom_;
    /// Apart from both, and never replayed.
    Random identityRandom_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<FrameworkModule> framework_;
    std::unique_ptr<NetModule> net_;
    std::unique_ptr<BuiltInServer> builtInServer_;
    std::unique_ptr<StoreModule> store_;
    std::unique_ptr<LevelModule> level_;
    std::unique_ptr<EventsModule> events_;
    std::unique_ptr<SocialModule> social_;
    std::unique_ptr<HomeModule> home_;
    /// What ties the modules to each other beyond what each takes, cleared before any of them goes.
    Scope wiring_{scheduler_};
    std::function<bool()> isViewReady_ = [] { return true; };
};

} // namespace brivane
