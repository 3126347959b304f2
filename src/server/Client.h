#pragma once

#include "net/connection/SocketHandle.h"
#include "net/protocol/FrameCutter.h"
#include "server/GameServer.h"

namespace brivane {

/// The server's end of one connection. It never waits for its peer.
class Client {
public:
    Client(SocketHandle socket, std::uint16_t port, GameServer& server)
        : socket_(std::move(socket)), port_(port), server_(server), session_(server.OpenSession()) {}

    /// Serves what has arrived.
    void Read();
    void Write();

    int Descriptor() const { return socket_.Get(); }
    std::uint16_t Port() const { return port_; }
    bool HasOutput() const { return !session_->output.empty(); }
    bool IsGone() const { return isLost_ || (session_->isEnding && !HasOutput()); }
    std::size_t BytesReceived() const { return bytesReceived_; }
    std::size_t BytesSent() const { return bytesSent_; }

private:
    void AnswerCountryLookup();

    SocketHandle socket_;
    std::uint16_t port_;
    GameServer& server_;
    std::shared_ptr<Session> session_;
    FrameCutter cutter_;
    bool isLost_ = false;
    std::size_t bytesReceived_ = 0;
    std::size_t bytesSent_ = 0;
};

} // namespace brivane
