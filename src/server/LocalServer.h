#pragma once

#include "server/Door.h"

#include <QUrl>

#include <list>
#include <thread>

namespace brivane {

/// The stand-in server on a loopback port, where it also answers the country look-up: the listener and the
/// poll loop, which ask the `Door` whom to seat. It runs on a thread of its own after `StartThread`, or else
/// whenever `Poll` is called.
class LocalServer {
public:
    static constexpr std::size_t kMaxClients = Door::kMaxPlaces;
    /// Descriptors left to the rest of the process when the server is on its own: the database's and the
    /// standard streams.
    static constexpr std::size_t kSpareDescriptors = 64;

    /// Port 0 takes any that is free. The places and the door hold at most as many descriptors as the process
    /// may, less `spareDescriptors`. Throws `StorageError` or `std::system_error`.
    LocalServer(const QString& dataDir, std::uint16_t port, const WallClock& clock,
                Population population = Population::Invented,
                std::size_t spareDescriptors = kSpareDescriptors);

    std::uint16_t Port() const { return listener_.LocalPort(); }
    QUrl CountryUrl() const { return QString("http://127.0.0.1:%1/country").arg(Port()); }
    void StartThread();

    // Only while there is no thread.
    /// Serves whatever is ready, waiting at most `patience` for something to be.
    void Poll(std::chrono::milliseconds patience);
    GameServer& Rules() { return rules_; }
    /// By the port at the client's end. Only a connection with a place.
    const Client* FindClient(std::uint16_t port) const;
    std::size_t Waiting() const { return door_.Waiting(); }

private:
    /// How many newcomers may wait at the door, since each holds a descriptor.
    static std::size_t DoorRoom(std::size_t spareDescriptors);
    /// The time that the polls have seen pass.
    TimeSpan Watch();
    void Accept(TimeSpan now);
    /// A newcomer's client, served as far as its login when it has one.
    std::list<Client> Admit(Door::Newcomer newcomer, TimeSpan now);

    const WallClock& clock_;
    UtcTime lastPoll_;
    TimeSpan watched_{};
    GameServer rules_;
    SocketHandle listener_;
    Door door_;
    /// In the order they were seated.
    std::list<Client> clients_;
    std::jthread thread_;
};

/// Throws `std::system_error`.
SocketHandle ListenOnLoopback(std::uint16_t port);
/// Raises how many descriptors the process may hold as far as the system lets it, since each newcomer at the
/// door holds one.
void RaiseDescriptorLimit();

} // namespace brivane
