#include "net/account/LoginLoop.h"

#include "framework/AppEvents.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"
#include "net/connection/CSocket.h"
#include "net/messages/CPacketHandler.h"
#include "net/protocol/NetLog.h"

namespace brivane {

namespace {

constexpr double kRetrySeconds = 10;
constexpr double kMailGateSeconds = 300;

} // namespace

LoginLoop::LoginLoop(Scheduler& scheduler, const WallClock& clock, AppEvents& app, SaveLoadGameData& save,
                     UserController& user, CSocket& socket, CPacketHandler& packets)
    : clock_(clock),
      app_(app),
      save_(save),
      user_(user),
      socket_(socket),
      packets_(packets),
      mailGate_(scheduler),
      scope_(scheduler) {
    scope_.Listen(socket.Connected, [this](ConnectType type) {
        if (type == ConnectType::CT_AUTO_REGISTER)
            packets_.RequestAutoRegister();
        else if (type == ConnectType::CT_LOGIN)
            packets_.RequestLogin(user_.UserId(), user_.UserPassWord());
    });
    scope_.Listen(socket.ConnectFailed, [this] { LoginFail(); });
    scope_.Listen(socket.Disconnected, [this] { LoginCancel(); });
    scope_.Listen(packets.account.LoggedIn, [this] { LoginSuccess(); });
    scope_.Listen(packets.account.LoginRefused, [this] { LoginFail(); });
}

void LoginLoop::Start() {
    scope_.Start(StartLogin());
    user_.LastOnlineDate = save_.GetDateValue(SaveKey::LAST_ONLINE_DATE);
    save_.SetDateValue(SaveKey::LAST_ONLINE_DATE, clock_.Now());

    scope_.Listen(app_.DevKeyPressed, [this](int key) {
        if (key == Qt::Key_B && user_.IsLogined)
            packets_.RequestTest();
    });
}

Routine LoginLoop::StartLogin() {
    for (;;) {
        if (!user_.IsLoginRequest && user_.IsLoginUnlocked()) {
            Login();
            qCInfo(netLog, "=>>>>>>>>>>> login...");
        }
        co_await RealSeconds(kRetrySeconds);
    }
}

void LoginLoop::Login() {
    if (user_.IsLoginRequest || user_.IsLogined)
        return;
    user_.IsLoginRequest = true;
    AboutToConnect();
    socket_.StartSocket(user_.HaveAccount() ? ConnectType::CT_LOGIN : ConnectType::CT_AUTO_REGISTER);
}

void LoginLoop::LoginSuccess() {
    // A server may answer a registration with a login of its own, besides the one the client sends.
    if (user_.IsLogined)
        return;
    user_.IsLogined = true;
    // A message sent while the connection was still opening will have cleared this.
    user_.IsLoginRequest = true;
    LoggedIn();
}

void LoginLoop::LoginFail() {
    qCInfo(netLog, "LoginFail");
    LoginCancel();
}

void LoginLoop::LoginCancel() {
    const bool wasLoggedIn = user_.IsLogined.exchange(false);
    user_.IsLoginRequest = false;
    if (wasLoggedIn)
        LoggedOut();
}

void LoginLoop::SetCoolDownRequestAllMail() {
    user_.isRequestAllMail = false;
    mailGate_.Clear();
    mailGate_.After(kMailGateSeconds, [this] { RestSetCoolDownRequestAllMail(); });
}

void LoginLoop::RestSetCoolDownRequestAllMail() {
    user_.isRequestAllMail = true;
}

} // namespace brivane
