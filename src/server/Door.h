#pragma once

#include "server/Client.h"
#include "server/Pace.h"

#include <functional>
#include <list>
#include <span>
#include <unordered_map>

#include <poll.h>

namespace brivane {

/// Where newcomers wait for a place, and the rule of who gets one. What a newcomer sends up to its login is
/// read here, and nothing further, so no crowd of strangers can hold up a player behind it.
///
/// A whole login or registration is seated before any stranger: a login in the place its account holds
/// already, or either in a free place, in that of a stranger past its grace, in that of one that registered
/// and has not logged in since a while, or in that of the player who has done nothing but beat for longest,
/// once that is a while; rather than one who has played, a stranger or a player who has only logged in
/// gives way. Registrations keep to one pace in one line, in
/// the order they were asked, here and on connections that have a place, so that no burst of them can use up
/// what the next newcomer needs, and nobody is ever turned away for want of an allowance. One whose
/// connection has gone by its turn takes neither the turn nor an account.
class Door {
public:
    /// Places for players and strangers (connections with no account) alike.
    static constexpr std::size_t kMaxPlaces = 256;
    /// Newcomers at the door, as far as the descriptors allow.
    static constexpr std::size_t kMaxWaiting = 4096;
    /// How long a stranger keeps its place, or its room at the door, before it may have to give way, and one
    /// that has registered keeps its place after the answer. The game sends its login in the step after it
    /// connects or is answered, well within this; and the shorter it is, the faster a crowd of strangers goes
    /// through the door, and the sooner those behind it are read.
    static constexpr TimeSpan kStrangersGrace = std::chrono::milliseconds{500};
    /// How long a player who has done nothing but log in and beat must have done so before a newcomer may
    /// take its place.
    static constexpr TimeSpan kIdlePlayersGrace = std::chrono::seconds{5};
    /// Registrations are served one each this long, with a few at once after a quiet while, in the order
    /// they were asked, whether they wait at the door or in a place. A newcomer waits for those before it, at
    /// most as many as the door, the places and the system's queue hold, so the gap is short: a registration
    /// costs far less, and a crowd of them is kept well under a core.
    static constexpr TimeSpan kRegistrationGap = std::chrono::milliseconds{1};
    static constexpr int kRegistrationsAtOnce = 16;
    /// Past as many registrations in line as this would take at the pace, they are served that much faster,
    /// so that a newcomer's wait stays short however many are ahead of it.
    static constexpr TimeSpan kLongestRegistrationWait = std::chrono::seconds{4};
    /// How long a player's standing outlives its connection, so that logging in again on a new one, however
    /// often, counts as one stay.
    static constexpr TimeSpan kStandingMemory = std::chrono::minutes{1};

    /// `room` is how many newcomers may wait, as far as the descriptors allow.
    explicit Door(std::size_t room) : room_(std::clamp<std::size_t>(room, 1, kMaxWaiting)) {}

    std::size_t Waiting() const { return arrivals_.size(); }
    /// Which every connection's first registration keeps to.
    Pace& Registrations() { return registrations_; }
    /// Whether a registration waits here for its turn.
    bool HasRegistrations() const;
    /// How many registrations wait here, up to `most`.
    std::size_t CountRegistrations(std::size_t most) const;
    /// Starts a round of the registrations' pace for those waiting here and in `places`, behind whom
    /// `unseen` more may wait with the system. Those here whose connections have gone leave the line first.
    void StartRegistrations(std::list<Client>& places, std::size_t unseen, TimeSpan now);
    /// Whether the listener may take a newcomer now, or should leave the next ones with the system.
    bool IsOpen(std::size_t places, TimeSpan now) const;
    /// A connection just accepted. What it has sent already is read at once.
    void Arrive(SocketHandle socket, std::uint16_t port, TimeSpan now);
    /// Adds what to wait for, in the order that `Read` takes the events.
    void Watch(std::vector<pollfd>& watched) const;
    /// Reads first frames, and closes the newcomers who have waited too long or gone.
    void Read(std::span<const pollfd> events, TimeSpan now);

    /// A newcomer who has a place, and what was read of it.
    struct Newcomer {
        SocketHandle socket;
        std::uint16_t port = 0;
        TimeSpan openingTime{};
        std::string_view received;
        /// Its place in the registrations' line, once it has asked.
        std::optional<Pace::Ticket> registration;
        /// Whether it is to be served as far as its login.
        bool isLoggingIn = false;
    };
    /// Makes a newcomer's client, alone in the list, so that it can be spliced into the places.
    using Admit = std::function<std::list<Client>(Newcomer newcomer)>;
    /// Seats each newcomer who can have a place, in `places`, and closes those who give theirs up.
    void SeatNewcomers(std::list<Client>& places, TimeSpan now, const Admit& admit);
    /// Counts each player once: a connection that has just logged in takes over the standing of the same
    /// player's earlier one, which is closed, or of the one that ended a while ago.
    void CountEachPlayerOnce(std::list<Client>& places, TimeSpan now);
    /// A player's standing, kept a while after its connection ends.
    void Remember(const Client& client, TimeSpan now);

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
        /// A registration's place in line.
        Pace::Ticket ticket = 0;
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
    /// The place a newcomer may have, with a login or without: `places.end()` for a free one, nothing for
    /// none yet.
    std::optional<std::list<Client>::iterator> PlaceFor(bool hasLogin, std::list<Client>& places,
                                                        TimeSpan now) const;
    /// Closes the registrations here whose connections have gone, oldest first, until as many are left as
    /// can go at once.
    void DropLeavers();
    /// The first newcomer that may be closed to make room, or `end()`.
    std::list<Arrival>::const_iterator Evictable(TimeSpan now) const;
    /// The standing its account had when its last connection ended, if that is recent.
    std::optional<Client::Standing> Recall(int account, TimeSpan now);

    std::size_t room_;
    /// In the order they came.
    std::list<Arrival> arrivals_;
    Pace registrations_{kRegistrationGap, kRegistrationsAtOnce, kLongestRegistrationWait};
    std::unordered_map<int, Remembered> remembered_;
};

} // namespace brivane
