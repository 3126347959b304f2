#pragma once

#include "net/connection/SocketHandle.h"
#include "net/protocol/FrameCutter.h"
#include "server/GameServer.h"

namespace brivane {

/// The server's end of one connection. It never waits for its peer.
class Client {
public:
    /// The game logs in as soon as it connects, so a peer that has not by then is closed, whatever it sends
    /// meanwhile: otherwise strangers who only beat could hold every place.
    static constexpr TimeSpan kLoginDeadline = std::chrono::seconds{10};
    /// The game sends a heartbeat every second, so a player who has sent no whole frame for this long is
    /// gone, whether it has sent nothing or stopped halfway through a frame.
    static constexpr TimeSpan kSilenceLimit = std::chrono::seconds{30};

    /// `now`, here and below, is the server's own time.
    Client(SocketHandle socket, std::uint16_t port, GameServer& server, TimeSpan now)
        : socket_(std::move(socket)),
          port_(port),
          server_(server),
          session_(server.OpenSession()),
          openingTime_(now),
          lastFrameTime_(now) {}

    /// Serves what has arrived.
    void Read(TimeSpan now);
    void Write();

    int Descriptor() const { return socket_.Get(); }
    std::uint16_t Port() const { return port_; }
    bool HasOutput() const { return !session_->output.empty(); }
    bool IsLoggedIn() const { return session_->player != 0; }
    TimeSpan OpeningTime() const { return openingTime_; }
    bool IsGone(TimeSpan now) const {
        return isLost_ || (session_->isEnding && !HasOutput()) ||
               (IsLoggedIn() ? now - lastFrameTime_ >= kSilenceLimit : now - openingTime_ >= kLoginDeadline);
    }
    std::size_t BytesReceived() const { return bytesReceived_; }
    std::size_t BytesSent() const { return bytesSent_; }

private:
    void AnswerCountryLookup();

    SocketHandle socket_;
    std::uint16_t port_;
    GameServer& server_;
    std::shared_ptr<Session> session_;
    FrameCutter cutter_;
    TimeSpan openingTime_;
    /// Or of the opening, before the first.
    TimeSpan lastFrameTime_;
    bool isLost_ = false;
    std::size_t bytesReceived_ = 0;
    std::size_t bytesSent_ = 0;
};

} // namespace brivane
