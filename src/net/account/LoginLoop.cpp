#include "net/account/LoginLoop.h"

#include "framework/AppEvents.h"
#include "framework/Services.h"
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

LoginLoop::LoginLoop(Services& services, CSocket& socket, CPacketHandler& packets)
    : services_(services),
      user_(services.user),
      socket_(socket),
      packets_(packets),
      mailGate_(services.scheduler),
      scope_(services.scheduler) {
    scope_.Listen(socket.Connected, [this](ConnectType type) {
        packets_.ForgetReportsInFlight();
        if (type == ConnectType::CT_AUTO_REGISTER)
            packets_.RequestAutoRegister();
        else if (type == ConnectType::CT_LOGIN)
            packets_.RequestLogin(user_.UserId(), user_.UserPassWord());
    });
    scope_.Listen(socket.PacketReceived, [this](const CPacket& packet) { packets_.OnReceive(packet); });
    scope_.Listen(socket.ConnectFailed, [this] { LoginFail(); });
    scope_.Listen(socket.Disconnected, [this] {
        packets_.ForgetReportsInFlight();
        LoginCancel();
    });
    scope_.Listen(packets.account.LoggedIn, [this] { LoginSuccess(); });
    scope_.Listen(packets.account.LoginRefused, [this] { LoginFail(); });
}

void LoginLoop::Start() {
    scope_.Start(StartLogin());
    user_.LastOnlineDate = services_.save.GetDateValue(SaveKey::LAST_ONLINE_DATE);
    services_.save.SetDateValue(SaveKey::LAST_ONLINE_DATE, services_.clock.Now());

    scope_.EachPhysicsStep([this] { socket_.ProcessQueue(); }, Clock::Real);
    scope_.Listen(services_.app.Quitting, [this] { socket_.Close(); });
    scope_.Listen(services_.app.DevKeyPressed, [this](int key) {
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
