#include "net/connection/CSocket.h"

#include "engine/Scheduler.h"
#include "net/protocol/NetLog.h"

namespace brivane {

CSocket::~CSocket() {
    if (connection_)
        connection_->Close();
}

void CSocket::SetEndpoint(const QString& host, std::uint16_t port) {
    host_ = host;
    port_ = port;
}

void CSocket::StartSocket(ConnectType connectType) {
    connectType_ = connectType;
    // A heartbeat that the last connection never answered must not time this one out.
    ResetHeartBeat();
    bytesHeard_ = 0;
    connection_ = Connection::Open(host_.toStdString(), port_,
                                   connection_ ? connection_->Close() : std::deque<CPacket>());
}

void CSocket::Restart() {
    Close();
    StartSocket(connectType_);
}

void CSocket::Close() {
    qCInfo(netLog, "close socket");
    if (const auto connection = std::exchange(connection_, {})) {
        connection->Close();
        Disconnected();
    }
}

void CSocket::Send(const CPacket& packet) {
    if (packet.IsOverfull())
        qCCritical(netLog, "Message %d is too long to send", packet.Id());
    else if (!connection_ || !connection_->Write(packet.Frame()))
        Disconnected();
}

void CSocket::ProcessQueue() {
    if (!connection_)
        return SendHeartBeat();
    ProcessEvents();
    const Connection::Status status = GetStatus();
    // A link that is receiving is alive, whatever it receives: the heartbeat's answer may wait behind others.
    if (status.bytesReceived != std::exchange(bytesHeard_, status.bytesReceived))
        lastHeardTime_ = scheduler_.RealTime();
    // One packet a step while few wait; a backlog, such as the answers to a window of won levels, goes up to
    // `MAX_PACKET` at a time, so that it drains in steps rather than one step for each.
    constexpr std::size_t kFew = 4;
    const std::size_t count =
        status.packetsWaiting <= kFew ? 1 : std::min<std::size_t>(status.packetsWaiting, MAX_PACKET);
    for (std::size_t taken = 0; taken < count && connection_; ++taken) {
        const std::optional<CPacket> packet = connection_->TakePacket();
        if (!packet)
            break;
        PacketReceived(*packet);
    }
    SendHeartBeat();
}

void CSocket::OnHeartBeat() {
    heartBeatPingtime_ = (scheduler_.RealTime() - heartBeatSendTime_) * 1000;
    ResetHeartBeat();
}

Connection::Status CSocket::GetStatus() const {
    return connection_ ? connection_->GetStatus() : Connection::Status();
}

void CSocket::ProcessEvents() {
    const Connection::Events events = connection_->TakeEvents();
    for (const std::string& line : events.log)
        qCInfo(netLog, "%s", line.c_str());
    if (events.IsOnConnect) {
        qCInfo(netLog, "OnConnect");
        Connected(connectType_);
    }
    if (events.IsConnectFail) {
        ConnectFailed();
        Close();
    }
    if (events.IsDisconnect)
        Disconnected();
}

void CSocket::SendHeartBeat() {
    heartBeatTime_ += Scheduler::kPhysicsStep;
    if (heartBeatTime_ <= HeartBeatInterval)
        return;
    if (heartBeatReceived_) {
        heartBeatTime_ = 0;
        if (!IsConnected())
            return;
        Send(CPacket(MT_HEART_BEAT));
        heartBeatReceived_ = false;
        heartBeatSendTime_ = scheduler_.RealTime();
    } else if (scheduler_.RealTime() - std::max(heartBeatSendTime_, lastHeardTime_) > HeartBeatTimeout) {
        Close();
        ResetHeartBeat();
        qCInfo(netLog, "connect timeout");
    }
}

void CSocket::ResetHeartBeat() {
    heartBeatReceived_ = true;
    heartBeatTime_ = 0;
}

} // namespace brivane
