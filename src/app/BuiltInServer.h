#pragma once

#include "app/GameOptions.h"
#include "engine/Scope.h"

namespace brivane {

class LocalServer;
class Scheduler;
class WallClock;
struct NetModule;

/// The stand-in server inside the game. It starts with the first login, and keeps its state beside the save.
class BuiltInServer {
public:
    BuiltInServer(Scheduler& scheduler, const WallClock& clock, NetModule& net, const GameOptions& options);
    ~BuiltInServer();

    /// Null until it has started.
    LocalServer* Get() const { return server_.get(); }

private:
    void Start();

    const WallClock& clock_;
    NetModule& net_;
    GameOptions options_;
    std::unique_ptr<LocalServer> server_;
    Scope scope_;
};

} // namespace brivane
