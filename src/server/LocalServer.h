#pragma once

#include "server/Client.h"

#include <QUrl>

#include <list>
#include <span>
#include <thread>

#include <poll.h>

namespace brivane {

/// The stand-in server on a loopback port, where it also answers the country look-up.
/// It runs on a thread of its own after `StartThread`, or else whenever `Poll` is called.
///
/// While every place is taken, a newcomer waits at the door, where what it sends up to its login is read. One
/// that logs in takes a place at once, and the others wait for a stranger's place.
class LocalServer {
public:
    /// Places for players and strangers (connections that have not logged in) alike.
    static constexpr std::size_t kMaxClients = 256;
    /// Newcomers at the door, as far as the descriptors allow (see `DoorRoom`). Past this, the one that has
    /// waited longest is closed.
    static constexpr std::size_t kMaxWaiting = 4096;
    /// How long a newcomer keeps its place, or its room at the door, before it may have to give way, so that
    /// strangers who connect again and again cannot push a player out before its login arrives.
    static constexpr TimeSpan kStrangersGrace = std::chrono::seconds{2};
    /// How long a player must have done nothing but beat before one who logs in may take its place.
    static constexpr TimeSpan kIdlePlayersGrace = std::chrono::seconds{5};

    /// Port 0 takes any that is free. Throws `StorageError` or `std::system_error`.
    LocalServer(const QString& dataDir, std::uint16_t port, const WallClock& clock,
                Population population = Population::Invented);

    std::uint16_t Port() const { return listener_.LocalPort(); }
    QUrl CountryUrl() const { return QString("http://127.0.0.1:%1/country").arg(Port()); }
    void StartThread();

    // Only while there is no thread.
    /// Serves whatever is ready, waiting at most `patience` for something to be.
    void Poll(std::chrono::milliseconds patience);
    GameServer& Rules() { return rules_; }
    /// By the port at the client's end. Only a connection with a place.
    const Client* FindClient(std::uint16_t port) const;
    std::size_t Waiting() const { return door_.size(); }

private:
    /// A newcomer at the door, of which nothing is served until it has a place.
    struct Arrival {
        enum class Kind { Unknown, LoggingIn, Stranger, Lost };

        SocketHandle socket;
        std::uint16_t port = 0;
        TimeSpan openingTime{};
        /// Up to its login, and no further.
        std::string received;
        Kind kind = Kind::Unknown;
        bool isLost = false;
    };

    /// Each newcomer at the door holds a descriptor, so the places and the door together take at most half
    /// of those the process may hold when the server starts, leaving the rest to the database and, for the
    /// server built into the game, to the game.
    static std::size_t DoorRoom();
    /// The time that the polls have seen pass.
    TimeSpan Watch();
    /// A place that can be given to a newcomer, or `end()`: the oldest stranger that has had its grace. For
    /// one that logs in, first a stranger that has had its grace or shown that it does not log in, then any
    /// stranger, and last the player who has done nothing but beat for longest, once it has for a while.
    std::list<Client>::iterator PlaceToGiveUp(bool isLoggingIn, TimeSpan now);
    /// Whether what has come so far holds a whole login, shows there is none, or still leaves it open.
    static Arrival::Kind Classify(std::string_view received);
    bool IsReadyForNewcomer(TimeSpan now) const;
    /// When the first player may give way to one who logs in.
    TimeSpan FirstGiveWay(TimeSpan now) const;
    /// Reads first frames, and closes the newcomers who have waited too long or gone.
    void ReadAtTheDoor(std::span<const pollfd> events, TimeSpan now);
    /// Gives places to the newcomers who can have one.
    void Seat(TimeSpan now);
    void Accept(TimeSpan now);

    const WallClock& clock_;
    UtcTime lastPoll_;
    TimeSpan watched_{};
    GameServer rules_;
    SocketHandle listener_;
    /// In the order they came.
    std::list<Client> clients_;
    std::list<Arrival> door_;
    std::size_t doorRoom_ = DoorRoom();
    /// Until then, while every place is taken, newcomers wait with the system.
    TimeSpan noPlaceUntil_{};
    std::jthread thread_;
};

/// Throws `std::system_error`.
SocketHandle ListenOnLoopback(std::uint16_t port);

} // namespace brivane
