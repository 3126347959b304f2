#pragma once

#include "engine/Signal.h"
#include "net/connection/Connection.h"

namespace brivane {

class Scheduler;

enum class ConnectType {
    CT_NONE,
    CT_LOGIN,
    CT_LOGIN_FB,
    CT_REGISTER,
    CT_AUTO_REGISTER,
    CT_LOGIN_APPLE,
    CT_LOGIN_GOOGLE
};

/// The main thread's side of the link to the game server, where every signal is raised too. It watches the
/// link with a heartbeat, but never reconnects by itself.
class CSocket {
public:
    static constexpr double HeartBeatInterval = 1;
    static constexpr double HeartBeatTimeout = 5;
    /// The most packets handed on in one step.
    static constexpr std::size_t MAX_PACKET = 100;

    explicit CSocket(const Scheduler& scheduler) : scheduler_(scheduler) {}
    CSocket(const CSocket&) = delete;
    ~CSocket();

    void SetEndpoint(const QString& host, std::uint16_t port = CCommon::SERVER_PORT);
    /// `connectType` comes back with `Connected`.
    void StartSocket(ConnectType connectType);
    void Restart();
    /// Drops whatever has not been handled yet.
    void Close();

    /// Without a connection the packet is lost, and `Disconnected` is raised.
    void Send(const CPacket& packet);
    /// One physics step: connection events, one packet or a share of a backlog, the heartbeat.
    void ProcessQueue();
    void OnHeartBeat();

    bool IsConnected() const { return GetStatus().state == Connection::State::Open; }
    Connection::Status GetStatus() const;
    /// The last round trip, in milliseconds.
    double HeartBeatPingtime() const { return heartBeatPingtime_; }

    Signal<ConnectType> Connected;
    Signal<> ConnectFailed;
    Signal<> Disconnected;
    Signal<const CPacket&> PacketReceived;

private:
    void ProcessEvents();
    void SendHeartBeat();
    void ResetHeartBeat();

    const Scheduler& scheduler_;
    QString host_;
    std::uint16_t port_ = CCommon::SERVER_PORT;
    ConnectType connectType_ = ConnectType::CT_NONE;
    std::shared_ptr<Connection> connection_;

    double heartBeatTime_ = 0;
    bool heartBeatReceived_ = true;
    double heartBeatSendTime_ = 0;
    double heartBeatPingtime_ = 0;
    /// Bytes received on this connection, and when the last of them was seen.
    std::size_t bytesHeard_ = 0;
    double lastHeardTime_ = 0;
};

} // namespace brivane
