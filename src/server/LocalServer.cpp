#include "server/LocalServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

namespace brivane {

namespace {

/// How long the thread may take to notice the time, or that it is to stop.
constexpr std::chrono::milliseconds kThreadPatience{100};
/// The most that one poll counts, so that a clock that jumps (a machine waking from sleep, a date set by
/// hand) takes nobody for silent.
constexpr TimeSpan kLongestWatch = std::chrono::seconds{1};
/// So that a crowd at the listener cannot hold up those already in.
constexpr int kAcceptsPerPoll = 256;
/// How long the loop waits at least for the next registrations' turns.
constexpr std::chrono::milliseconds kRegistrationRound{5};

/// How many connections wait with the system for the listener to take them, as it tells of a listener.
std::size_t QueuedConnections(const SocketHandle& listener) {
    tcp_info info{};
    socklen_t size = sizeof info;
    return getsockopt(listener.Get(), IPPROTO_TCP, TCP_INFO, &info, &size) == 0 ? info.tcpi_unacked : 0;
}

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

void RaiseDescriptorLimit() {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur < descriptors.rlim_max) {
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }
}

LocalServer::LocalServer(const QString& dataDir, std::uint16_t port, const WallClock& clock,
                         Population population, std::size_t spareDescriptors)
    : clock_(clock),
      lastPoll_(clock.UtcNow()),
      rules_(dataDir + "/server.db", clock, population),
      listener_(ListenOnLoopback(port)),
      door_(DoorRoom(spareDescriptors)) {}

void LocalServer::StartThread() {
    thread_ = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested())
            Poll(kThreadPatience);
    });
}

void LocalServer::Poll(std::chrono::milliseconds patience) {
    // While the door has no room, the next newcomers stay with the system.
    std::vector<pollfd> watched{{door_.IsOpen(clients_.size(), watched_) ? listener_.Get() : -1, POLLIN}};
    bool isBusy = false;
    bool isRegistering = door_.HasRegistrations();
    for (const Client& client : clients_) {
        isBusy |= client.HasFramesWaiting() && !client.WaitsForPace();
        isRegistering |= client.WaitsForPace();
        watched.push_back({client.Descriptor(), static_cast<short>((client.HasFramesWaiting() ? 0 : POLLIN) |
                                                                   (client.HasOutput() ? POLLOUT : 0))});
    }
    door_.Watch(watched);
    std::chrono::milliseconds wait = isBusy ? std::chrono::milliseconds{} : patience;
    // Registrations are served a few at a time, so that the pace costs few polls, and one that waits for a
    // place does not keep the loop spinning.
    if (isRegistering)
        wait = std::min(wait, std::max(std::chrono::ceil<std::chrono::milliseconds>(
                                           door_.Registrations().ReadyAt() - watched_),
                                       kRegistrationRound));
    poll(watched.data(), watched.size(), static_cast<int>(wait.count()));

    const TimeSpan now = Watch();
    // Registrations take their turns in one line, in the order they were asked, at the door or in a place.
    door_.StartRegistrations(clients_, isRegistering ? QueuedConnections(listener_) : 0, now);
    rules_.Tick();
    // All reading comes first, since one client's request may leave output for another. Only those that have
    // something, so that a crowd costs little; each in turn, so that none can hold up the others.
    auto event = watched.begin() + 1;
    for (Client& client : clients_)
        if ((event++)->revents != 0 || client.HasFramesWaiting())
            client.Read(now);
    for (Client& client : clients_)
        client.Write();
    for (auto client = clients_.begin(); client != clients_.end();) {
        if (!client->IsGone(now)) {
            ++client;
            continue;
        }
        door_.Remember(*client, now);
        client = clients_.erase(client);
    }
    door_.Read(std::span(watched).last(door_.Waiting()), now);
    Accept(now);
    // Last, so that a stranger gives way to a newcomer only once what it has sent so far is read. Tried
    // whether or not anything was heard, since a waiting newcomer's time may have come meanwhile.
    door_.SeatNewcomers(clients_, now,
                        [&](Door::Newcomer newcomer) { return Admit(std::move(newcomer), now); });
    door_.CountEachPlayerOnce(clients_, now);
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

std::size_t LocalServer::DoorRoom(std::size_t spareDescriptors) {
    // Never so small that a player has no chance to be read before its turn.
    constexpr std::size_t kLeastRoom = 16;
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY)
        return Door::kMaxWaiting;
    const std::size_t taken = spareDescriptors + kMaxClients;
    return std::clamp(descriptors.rlim_cur > taken ? descriptors.rlim_cur - taken : 0, kLeastRoom,
                      Door::kMaxWaiting);
}

void LocalServer::Accept(TimeSpan now) {
    for (int accepted = 0; accepted < kAcceptsPerPoll && door_.IsOpen(clients_.size(), now); ++accepted) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        SocketHandle socket(
            accept4(listener_.Get(), reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC));
        if (!socket)
            return;
        socket.SendWithoutDelay();
        door_.Arrive(std::move(socket), ntohs(peer.sin_port), now);
    }
}

std::list<Client> LocalServer::Admit(Door::Newcomer newcomer, TimeSpan now) {
    std::list<Client> seated;
    Client& client = seated.emplace_back(std::move(newcomer.socket), newcomer.port, rules_,
                                         door_.Registrations(), newcomer.openingTime, now, newcomer.received);
    if (newcomer.registration)
        client.KeepPlaceInLine(*newcomer.registration);
    // Up to its login, however many frames came before it.
    do
        client.Serve(now);
    while (newcomer.isLoggingIn && client.Account() == 0 && client.HasFramesWaiting() &&
           !client.WaitsForPace());
    return seated;
}

} // namespace brivane
