#pragma once

#include "server/Client.h"

#include <functional>
#include <list>
#include <span>
#include <unordered_map>

#include <poll.h>

namespace brivane {

/// Where newcomers wait for a place, and the rule of who gets one. What a newcomer sends up to its login is
/// read here, and nothing further, so no crowd of strangers can hold up a player behind it.
///
/// A whole login or registration is seated before any stranger: in its account's own place, or in that of a
/// stranger past its grace, or of the player who has done nothing but beat for longest, once that is a while.
/// Registrations are seated in the order they came, at a steady pace, so that no burst of them can use up
/// what the next newcomer needs, and nobody is ever turned away for want of an allowance.
class Door {
public:
    /// Places for players and strangers (connections with no account) alike.
    static constexpr std::size_t kMaxPlaces = 256;
    /// Newcomers at the door, as far as the descriptors allow.
    static constexpr std::size_t kMaxWaiting = 4096;
    /// How long a stranger keeps its place, or its room at the door, before it may have to give way. The game
    /// sends its login as soon as it connects, well within this.
    static constexpr TimeSpan kStrangersGrace = std::chrono::seconds{1};
    /// How long a player must have done nothing but beat before a newcomer may take its place.
    static constexpr TimeSpan kIdlePlayersGrace = std::chrono::seconds{5};
    /// Registrations are seated one each this long, with a few at once after a quiet while: far more than
    /// games need, and few enough that a crowd of them costs little.
    static constexpr TimeSpan kRegistrationGap = std::chrono::milliseconds{20};
    static constexpr int kRegistrationsAtOnce = 16;
    /// How long a player's standing outlives its connection, so that logging in again on a new one, however
    /// often, counts as one stay.
    static constexpr TimeSpan kStandingMemory = std::chrono::minutes{1};

    /// `room` is how many newcomers may wait, as far as the descriptors allow.
    explicit Door(std::size_t room) : room_(std::clamp<std::size_t>(room, 1, kMaxWaiting)) {}

    std::size_t Waiting() const { return arrivals_.size(); }
    /// Whether the listener may take a newcomer now, or should leave the next ones with the system.
    bool IsOpen(std::size_t places, TimeSpan now) const;
    /// A connection just accepted. What it has sent already is read at once.
    void Arrive(SocketHandle socket, std::uint16_t port, TimeSpan now);
    /// Adds what to wait for, in the order that `Read` takes the events.
    void Watch(std::vector<pollfd>& watched) const;
    /// Reads first frames, and closes the newcomers who have waited too long or gone.
    void Read(std::span<const pollfd> events, TimeSpan now);

    /// Hands each newcomer who can have a place to `seat`, with whether it logs in and the place to give up,
    /// or `places.end()` for a free one. `seat` takes the socket and what was read, and changes `places`.
    using Seat =
        std::function<void(SocketHandle socket, std::uint16_t port, TimeSpan openingTime,
                           std::string_view received, bool isLoggingIn, std::list<Client>::iterator place)>;
    void SeatNewcomers(std::list<Client>& places, TimeSpan now, const Seat& seat);

    /// A player's standing, kept a while after its connection ends.
    void Remember(const Client& client, TimeSpan now);
    /// The standing its account had when its last connection ended, if that is recent.
    std::optional<Client::Standing> Recall(int account, TimeSpan now);

private:
    struct Arrival {
        enum class Kind { Unknown, Registering, LoggingIn, Stranger, Lost };

        SocketHandle socket;
        std::uint16_t port = 0;
        TimeSpan openingTime{};
        /// Up to its login, and no further.
        std::string received;
        Kind kind = Kind::Unknown;
        /// Whose login it is.
        int account = 0;
        bool isLost = false;

        bool HasLogin() const { return kind == Kind::Registering || kind == Kind::LoggingIn; }
    };
    struct Remembered {
        Client::Standing standing;
        TimeSpan leftAt{};
    };

    void ReadFrom(Arrival& arrival);
    /// Whether what has come so far holds a whole login, shows there is none, or still leaves it open.
    static void Classify(Arrival& arrival);
    /// The place an arrival may have: `places.end()` for a free one, nothing for none yet.
    std::optional<std::list<Client>::iterator> PlaceFor(const Arrival& arrival, std::list<Client>& places,
                                                        TimeSpan now) const;
    /// The first newcomer that may be closed to make room, or `end()`.
    std::list<Arrival>::const_iterator Evictable(TimeSpan now) const;

    std::size_t room_;
    /// In the order they came.
    std::list<Arrival> arrivals_;
    /// When the next registration may be seated.
    TimeSpan nextRegistration_{};
    std::unordered_map<int, Remembered> remembered_;
};

} // namespace brivane
