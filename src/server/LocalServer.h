#pragma once

#include "server/Client.h"

#include <QUrl>

#include <list>
#include <thread>

namespace brivane {

/// The stand-in server on a loopback port, where it also answers the country look-up.
/// It runs on a thread of its own after `StartThread`, or else whenever `Poll` is called.
class LocalServer {
public:
    /// Past this, a newcomer takes the place of the oldest connection that has not logged in, and is
    /// turned away only when every place is a player's.
    static constexpr std::size_t kMaxClients = 256;
    /// How long a newcomer keeps its place before it may have to give way, so that strangers who connect
    /// again and again cannot push a player out before its login arrives. A newcomer waits for it to pass.
    static constexpr TimeSpan kStrangersGrace = std::chrono::seconds{2};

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
    /// By the port at the client's end.
    const Client* FindClient(std::uint16_t port) const;

private:
    /// The time that the polls have seen pass.
    TimeSpan Watch();
    std::list<Client>::iterator OldestStranger();
    /// Whether a newcomer can be taken in, or else is to be turned away, rather than left to wait.
    bool IsReadyForNewcomer(TimeSpan now);
    void Accept(TimeSpan now);

    const WallClock& clock_;
    UtcTime lastPoll_;
    TimeSpan watched_{};
    GameServer rules_;
    SocketHandle listener_;
    std::list<Client> clients_;
    std::jthread thread_;
};

/// Throws `std::system_error`.
SocketHandle ListenOnLoopback(std::uint16_t port);

} // namespace brivane
