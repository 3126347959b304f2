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

    /// `now`, here and below, is the server's own time; `openingTime` too. `received` is what came before
    /// the connection had a place, and is served by the first `Serve`.
    Client(SocketHandle socket, std::uint16_t port, GameServer& server, TimeSpan openingTime,
           std::string_view received = {});

    /// Reads and serves what has arrived.
    void Read(TimeSpan now);
    /// Serves what has been read.
    void Serve(TimeSpan now);
    void Write();

    int Descriptor() const { return socket_.Get(); }
    std::uint16_t Port() const { return port_; }
    bool HasOutput() const { return !session_->output.empty(); }
    bool IsLoggedIn() const { return session_->player != 0; }
    TimeSpan OpeningTime() const { return openingTime_; }
    /// Whether a request other than a heartbeat came after the login.
    bool HasActed() const { return hasActed_; }
    /// When the last frame other than a heartbeat came, or the last bytes of one on its way, the login
    /// included.
    TimeSpan BeatingSince() const { return beatingSince_; }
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
    TimeSpan beatingSince_;
    bool hasActed_ = false;
    bool isLost_ = false;
    std::size_t bytesReceived_ = 0;
    std::size_t bytesSent_ = 0;
};

} // namespace brivane
