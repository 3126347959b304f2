#pragma once

#include "engine/Scope.h"

namespace brivane {

class CPacketHandler;
class CSocket;
class SaveLoadGameData;
class Scheduler;
class UserController;
class WallClock;
struct AppEvents;

/// Keeps the player logged in from the level that unlocks it.
class LoginLoop {
public:
    struct Uses {
        Scheduler& scheduler;
        const WallClock& clock;
        AppEvents& app;
        SaveLoadGameData& save;
        UserController& user;
        CSocket& socket;
        CPacketHandler& packets;
    };

    explicit LoginLoop(const Uses& uses);
    void Start();

    void Login();
    void LoginSuccess();
    void LoginFail();
    void LoginCancel();

    // The gate behind `UserController::isRequestAllMail`.
    void SetCoolDownRequestAllMail();
    void RestSetCoolDownRequestAllMail();

    /// The last moment to choose the endpoint.
    Signal<> AboutToConnect;
    /// Raised with `UserController::IsLogined` already set, after every login of a run.
    Signal<> LoggedIn;
    /// When a login ends, the link being lost or closed: no answer to what was sent will come.
    Signal<> LoggedOut;

private:
    Routine StartLogin();

    const Uses uses_;
    Scope mailGate_;
    Scope scope_;
};

} // namespace brivane
