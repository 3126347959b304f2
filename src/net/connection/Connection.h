#pragma once

#include "net/connection/SocketHandle.h"
#include "net/protocol/CPacket.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

struct addrinfo;

namespace brivane {

/// One TCP connection, opened and read by a thread of its own. Nothing here makes the caller wait.
///
/// The thread shares ownership and touches nothing else, not even the log. It is never joined, so that
/// neither a slow name server nor a silent peer can hold up a frame or the exit.
class Connection {
public:
    enum class State { Connecting, Open, Ended };

    struct Status {
        State state = State::Ended;
        std::uint16_t localPort = 0;
        std::size_t bytesSent = 0;
        std::size_t bytesReceived = 0;
        std::size_t packetsWaiting = 0;
    };

    /// What has happened since the last look.
    struct Events {
        bool IsOnConnect = false;
        bool IsConnectFail = false;
        bool IsDisconnect = false;
        std::vector<std::string> log;
    };

    /// `backlog` holds packets of an earlier connection that have yet to be handled.
    static std::shared_ptr<Connection> Open(std::string host, int port, std::deque<CPacket> backlog);

    /// False when the frame did not go out whole, which ends an open connection.
    bool Write(const std::string& frame);
    /// Returns the packets not yet taken.
    std::deque<CPacket> Close();

    Events TakeEvents();
    std::optional<CPacket> TakePacket();
    Status GetStatus() const;

private:
    void Run(const std::string& host, int port);
    bool Connect(const addrinfo& address);
    void Receive();
    void Log(std::string line);
    void End();

    /// Guards everything below.
    mutable std::mutex lock_;
    std::condition_variable hasRoom_;
    SocketHandle socket_;
    Status status_{.state = State::Connecting};
    Events events_;
    std::deque<CPacket> packetList_;
};

} // namespace brivane
