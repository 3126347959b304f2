/*
 * Keeps a login going by trying again whenever none is under way. StartLogin calls Login, which
 * opens the socket; the Connected signal then sends a registration or a login, and the answer ends
 * in LoginSuccess or LoginCancel. The flags IsLoginRequest and IsLogined in UserController carry
 * the state between these steps.
 */
#include "net/account/LoginLoop.h"

#include "framework/AppEvents.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"
#include "net/connection/CSocket.h"
#include "net/messages/CPacketHandler.h"
#include "net/protocol/NetLog.h"

namespace brivane {

namespace {

// The loop wakes at this fixed pace, not this long after a failure: an attempt that fails 3
// seconds after a pass is repeated about 7 seconds later.
constexpr double kRetrySeconds = 10;
constexpr double kMailGateSeconds = 300;

} // namespace

LoginLoop::LoginLoop(const Uses& uses) : uses_(uses), mailGate_(uses.scheduler), scope_(uses.scheduler) {
    scope_.Listen(uses.socket.Connected, [this](ConnectType type) {
        if (type == ConnectType::CT_AUTO_REGISTER)
            uses_.packets.RequestAutoRegister();
        else if (type == ConnectType::CT_LOGIN)
            uses_.packets.RequestLogin(uses_.user.UserId(), uses_.user.UserPassWord());
    });
    scope_.Listen(uses.socket.ConnectFailed, [this] { LoginFail(); });
    scope_.Listen(uses.socket.Disconnected, [this] { LoginCancel(); });
    scope_.Listen(uses.packets.account.LoggedIn, [this] { LoginSuccess(); });
    scope_.Listen(uses.packets.account.LoginRefused, [this] { LoginFail(); });
}

// Call it once, since each call starts another loop and another key listener.
void LoginLoop::Start() {
    scope_.Start(StartLogin());
    // Must be read before the next line overwrites it with the present time.
    uses_.user.LastOnlineDate = uses_.save.GetDateValue(SaveKey::LAST_ONLINE_DATE);
    uses_.save.SetDateValue(SaveKey::LAST_ONLINE_DATE, uses_.clock.Now());

    scope_.Listen(uses_.app.DevKeyPressed, [this](int key) {
        if (key == Qt::Key_B && uses_.user.IsLogined)
            uses_.packets.RequestTest();
    });
}

Routine LoginLoop::StartLogin() {
    for (;;) {
        if (!uses_.user.IsLoginRequest && uses_.user.IsLoginUnlocked()) {
            Login();
            qCInfo(netLog, "=>>>>>>>>>>> login...");
        }
        co_await RealSeconds(kRetrySeconds);
    }
}

void LoginLoop::Login() {
    if (uses_.user.IsLoginRequest || uses_.user.IsLogined)
        return;
    // Set before the socket starts, so that a failure raised from within StartSocket clears it and
    // the loop can try again.
    uses_.user.IsLoginRequest = true;
    AboutToConnect();
    uses_.socket.StartSocket(uses_.user.HaveAccount() ? ConnectType::CT_LOGIN
                                                      : ConnectType::CT_AUTO_REGISTER);
}

void LoginLoop::LoginSuccess() {
    // A server may answer a registration with a login of its own, besides the one the client sends.
    if (uses_.user.IsLogined)
        return;
    // Must precede LoggedIn, since WinReports sends nothing while this is false.
    uses_.user.IsLogined = true;
    // A message sent while the connection was still opening will have cleared this.
    uses_.user.IsLoginRequest = true;
    LoggedIn();
}

void LoginLoop::LoginFail() {
    qCInfo(netLog, "LoginFail");
    LoginCancel();
}

void LoginLoop::LoginCancel() {
    // The exchange lets LoggedOut be raised once for a login, even if several signals report its
    // end, and not at all for an attempt that never got in.
    const bool wasLoggedIn = uses_.user.IsLogined.exchange(false);
    uses_.user.IsLoginRequest = false;
    if (wasLoggedIn)
        LoggedOut();
}

void LoginLoop::SetCoolDownRequestAllMail() {
    uses_.user.isRequestAllMail = false;
    // Drops the timer of an earlier call. Calls at 0 and 200 seconds open the gate at 500, not at
    // 300. The gate has a scope of its own, so the listeners in scope_ stay.
    mailGate_.Clear();
    mailGate_.After(kMailGateSeconds, [this] { RestSetCoolDownRequestAllMail(); });
}

void LoginLoop::RestSetCoolDownRequestAllMail() {
    uses_.user.isRequestAllMail = true;
}

} // namespace brivane
