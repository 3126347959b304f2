#include "server/LocalServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace brivane {

namespace {

/// How long the thread may take to notice the time, or that it is to stop.
constexpr std::chrono::milliseconds kThreadPatience{100};
/// The most that one poll counts, so that a clock that jumps (a machine waking from sleep, a date set by
/// hand) takes nobody for silent.
constexpr TimeSpan kLongestWatch = std::chrono::seconds{1};

} // namespace

SocketHandle ListenOnLoopback(std::uint16_t port) {
    SocketHandle listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const int on = 1;
    setsockopt(listener.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener.Get(), SOMAXCONN) != 0)
        throw std::system_error(errno, std::generic_category(),
                                "Cannot listen on port " + std::to_string(port));
    return listener;
}

LocalServer::LocalServer(const QString& dataDir, std::uint16_t port, const WallClock& clock,
                         Population population)
    : clock_(clock),
      lastPoll_(clock.UtcNow()),
      rules_(dataDir + "/server.db", clock, population),
      listener_(ListenOnLoopback(port)) {}

void LocalServer::StartThread() {
    thread_ = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested())
            Poll(kThreadPatience);
    });
}

void LocalServer::Poll(std::chrono::milliseconds patience) {
    // A newcomer that is to wait stays with the system meanwhile, so the listener is left out.
    std::vector<pollfd> watched{{IsReadyForNewcomer(watched_) ? listener_.Get() : -1, POLLIN}};
    for (const Client& client : clients_)
        watched.push_back(
            {client.Descriptor(), static_cast<short>(POLLIN | (client.HasOutput() ? POLLOUT : 0))});
    poll(watched.data(), watched.size(), static_cast<int>(patience.count()));

    const TimeSpan now = Watch();
    rules_.Tick();
    // All reading comes first, since one client's request may leave output for another.
    for (Client& client : clients_)
        client.Read(now);
    for (Client& client : clients_)
        client.Write();
    clients_.remove_if([now](const Client& client) { return client.IsGone(now); });
    // Last, so that a stranger gives way to a newcomer only once what it has sent so far is read. Tried
    // whether or not the listener was watched, since a waiting newcomer's time may have come meanwhile.
    Accept(now);
}

TimeSpan LocalServer::Watch() {
    const UtcTime now = clock_.UtcNow();
    watched_ += std::clamp(now - std::exchange(lastPoll_, now), TimeSpan{}, kLongestWatch);
    return watched_;
}

const Client* LocalServer::FindClient(std::uint16_t port) const {
    const auto client = std::ranges::find(clients_, port, &Client::Port);
    return client == clients_.end() ? nullptr : &*client;
}

std::list<Client>::iterator LocalServer::OldestStranger() {
    // Clients are kept in the order they came.
    return std::ranges::find(clients_, false, &Client::IsLoggedIn);
}

bool LocalServer::IsReadyForNewcomer(TimeSpan now) {
    if (clients_.size() < kMaxClients)
        return true;
    const auto stranger = OldestStranger();
    return stranger == clients_.end() || now - stranger->OpeningTime() >= kStrangersGrace;
}

void LocalServer::Accept(TimeSpan now) {
    if (!IsReadyForNewcomer(now))
        return;
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    SocketHandle socket(accept4(listener_.Get(), reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC));
    if (!socket)
        return;
    if (clients_.size() >= kMaxClients) {
        const auto stranger = OldestStranger();
        // With no stranger to give way, the newcomer is closed at once rather than left waiting for a place.
        if (stranger == clients_.end())
            return;
        clients_.erase(stranger);
    }
    socket.SendWithoutDelay();
    clients_.emplace_back(std::move(socket), ntohs(peer.sin_port), rules_, now);
}

} // namespace brivane
