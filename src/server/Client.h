#pragma once

#include "net/connection/SocketHandle.h"
#include "net/protocol/FrameCutter.h"
#include "server/GameServer.h"
#include "server/Pace.h"

#include <limits>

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
    /// Whole frames served on each turn, so that one client's flood cannot hold up the others.
    static constexpr int kFramesPerTurn = 16;

    /// How far a player is from having done nothing but beat, which decides who gives way.
    struct Standing {
        /// Whether a request other than a heartbeat came after the login.
        bool hasActed = false;
        /// When the last frame other than a heartbeat came, the login included, or the header of one on its
        /// way.
        TimeSpan beatingSince{};

        auto operator<=>(const Standing&) const = default;
    };

    /// `now`, here and below, is the server's own time; `openingTime` and `seatingTime` too. `received` is
    /// what came before the connection had a place, and is served by the first `Serve`.
    Client(SocketHandle socket, std::uint16_t port, GameServer& server, Pace& registrations,
           TimeSpan openingTime, TimeSpan seatingTime, std::string_view received = {});

    /// Reads and serves what has arrived.
    void Read(TimeSpan now);
    /// Serves what has been read, up to `kFramesPerTurn` frames.
    void Serve(TimeSpan now);
    /// Whether a whole frame waits for the next turn, in which case nothing more is read meanwhile.
    bool HasFramesWaiting() const { return hasFramesWaiting_; }
    /// Whether what waits is a registration, for its turn in `registrations`.
    bool WaitsForPace() const { return waitsForPace_; }
    /// Its registration's place in line, once it has asked.
    std::optional<Pace::Ticket> RegistrationTicket() const { return registration_; }
    /// The place in line that its registration took before it had a place here.
    void KeepPlaceInLine(Pace::Ticket ticket) { registration_ = ticket; }
    void Write();

    int Descriptor() const { return socket_.Get(); }
    std::uint16_t Port() const { return port_; }
    bool HasOutput() const { return !session_->output.empty(); }
    /// The player it speaks for, from its registration or login on; 0 for a stranger.
    int Account() const { return session_->player; }
    bool IsLoggedIn() const { return session_->isLoggedIn; }
    TimeSpan OpeningTime() const { return openingTime_; }
    /// When it was given its place, or an account without a login since.
    TimeSpan StrangerSince() const { return strangerSince_; }
    const Standing& GetStanding() const { return standing_; }
    /// Takes the standing of the same player's earlier connection, unless this one has acted since its
    /// login: logging in again is no deed, and does not start the idle time again.
    void Inherit(const Standing& earlier);
    /// Whether the account has been looked at since it became known.
    bool IsAccountSettled() const { return settledAccount_ == Account(); }
    void SettleAccount() { settledAccount_ = Account(); }
    bool IsGone(TimeSpan now) const {
        return isLost_ || (session_->isEnding && !HasOutput()) ||
               (IsLoggedIn() ? now - lastFrameTime_ >= kSilenceLimit : now - openingTime_ >= kLoginDeadline);
    }
    std::size_t BytesReceived() const { return bytesReceived_; }
    std::size_t BytesSent() const { return bytesSent_; }

private:
    void AnswerCountryLookup();
    bool IsWholeFrameWaiting() const;
    /// Whether a frame other than a heartbeat has begun to come, header and all, and is not yet served.
    bool IsRequestOnItsWay() const;
    /// Whether the next frame, whole, is the connection's first registration.
    bool IsRegistrationNext() const;

    SocketHandle socket_;
    std::uint16_t port_;
    GameServer& server_;
    Pace& registrations_;
    std::shared_ptr<Session> session_;
    FrameCutter cutter_;
    TimeSpan openingTime_;
    TimeSpan strangerSince_;
    /// Or of the opening, before the first.
    TimeSpan lastFrameTime_;
    Standing standing_;
    int settledAccount_ = 0;
    /// Where in what it has sent the request on its way began that was last timed.
    std::size_t timedRequestFrom_ = std::numeric_limits<std::size_t>::max();
    std::optional<Pace::Ticket> registration_;
    bool hasFramesWaiting_ = false;
    bool waitsForPace_ = false;
    bool isLost_ = false;
    std::size_t bytesReceived_ = 0;
    std::size_t bytesSent_ = 0;
};

} // namespace brivane
