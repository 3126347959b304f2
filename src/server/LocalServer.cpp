#include "server/LocalServer.h"

#include "net/protocol/ByteOrder.h"

#include <netinet/in.h>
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
    // While the door is full of newcomers still in their grace, the next ones stay with the system.
    std::vector<pollfd> watched{{IsReadyForNewcomer(watched_) ? listener_.Get() : -1, POLLIN}};
    for (const Client& client : clients_)
        watched.push_back(
            {client.Descriptor(), static_cast<short>(POLLIN | (client.HasOutput() ? POLLOUT : 0))});
    // Nothing past a login is read at the door; a loss is reported all the same.
    for (const Arrival& arrival : door_)
        watched.push_back(
            {arrival.socket.Get(), static_cast<short>(arrival.kind == Arrival::Kind::Unknown ? POLLIN : 0)});
    poll(watched.data(), watched.size(), static_cast<int>(patience.count()));

    const TimeSpan now = Watch();
    rules_.Tick();
    // All reading comes first, since one client's request may leave output for another. Only those that have
    // something, so that a crowd costs little.
    auto event = watched.begin() + 1;
    for (Client& client : clients_)
        if ((event++)->revents != 0)
            client.Read(now);
    for (Client& client : clients_)
        client.Write();
    clients_.remove_if([now](const Client& client) { return client.IsGone(now); });
    ReadAtTheDoor(std::span(watched).last(door_.size()), now);
    // Last, so that a stranger gives way to a newcomer only once what it has sent so far is read. Tried
    // whether or not anything was heard, since a waiting newcomer's time may have come meanwhile.
    Seat(now);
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

std::list<Client>::iterator LocalServer::PlaceToGiveUp(bool isLoggingIn, TimeSpan now) {
    // Clients are kept in the order they came, so the first stranger is the oldest.
    const auto stranger = std::ranges::find(clients_, false, &Client::IsLoggedIn);
    if (stranger != clients_.end() && (isLoggingIn || now - stranger->OpeningTime() >= kStrangersGrace))
        return stranger;
    if (!isLoggingIn)
        return clients_.end();
    // A login is no deed, so that players who log in again and again cannot push out one who plays.
    const auto idleness = [](const Client& client) {
        return std::pair(client.HasActed(), client.BeatingSince());
    };
    auto idlest = clients_.end();
    for (auto client = clients_.begin(); client != clients_.end(); ++client)
        if (client->IsLoggedIn() && now - client->BeatingSince() >= kIdlePlayersGrace &&
            (idlest == clients_.end() || idleness(*client) < idleness(*idlest)))
            idlest = client;
    return idlest;
}

LocalServer::Arrival::Kind LocalServer::Classify(std::string_view received) {
    const bool isFull = received.size() == CCommon::MAX_BUFFER_LENGTH;
    // Read as a frame's length these letters are out of range, so one port can serve both.
    if (received.starts_with("GET "))
        return Arrival::Kind::Stranger;
    // The game may send a request before its login, which it does not wait for.
    while (received.size() >= CCommon::HEADER_LENGTH) {
        const auto length = FromLittleEndian<std::int32_t>(received.data());
        const auto id = FromLittleEndian<std::int32_t>(received.data() + sizeof length);
        if (length < CCommon::HEADER_LENGTH || length > CCommon::MAX_BUFFER_LENGTH)
            return Arrival::Kind::Lost;
        if (std::ssize(received) < length)
            break;
        // Only a whole login can take a place, so that a false start pushes nobody out.
        if (id == MT_AUTO_REGISTER || id == MT_LOGIN)
            return Arrival::Kind::LoggingIn;
        received.remove_prefix(length);
    }
    return isFull ? Arrival::Kind::Stranger : Arrival::Kind::Unknown;
}

std::size_t LocalServer::DoorRoom() {
    // Never so small that a player has no chance to be read before its turn.
    constexpr std::size_t kLeastRoom = 16;
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY)
        return kMaxWaiting;
    const std::size_t half = descriptors.rlim_cur / 2;
    return std::clamp(half > kMaxClients ? half - kMaxClients : 0, kLeastRoom, kMaxWaiting);
}

bool LocalServer::IsReadyForNewcomer(TimeSpan now) const {
    const bool hasRoomAtTheDoor =
        door_.size() < doorRoom_ || now - door_.front().openingTime >= kStrangersGrace;
    return hasRoomAtTheDoor && (clients_.size() < kMaxClients || now >= noPlaceUntil_);
}

TimeSpan LocalServer::FirstGiveWay(TimeSpan now) const {
    TimeSpan first = TimeSpan::max();
    for (const Client& client : clients_)
        first = std::min(first, client.IsLoggedIn() ? client.BeatingSince() + kIdlePlayersGrace : now);
    return first;
}

void LocalServer::ReadAtTheDoor(std::span<const pollfd> events, TimeSpan now) {
    auto event = events.begin();
    for (Arrival& arrival : door_) {
        const short heard = (event++)->revents;
        arrival.isLost |=
            (heard & (POLLHUP | POLLERR)) != 0 || now - arrival.openingTime >= Client::kLoginDeadline;
        if (arrival.kind != Arrival::Kind::Unknown || !(heard & POLLIN) || arrival.isLost)
            continue;
        std::array<char, CCommon::MAX_BUFFER_LENGTH> bytes{};
        const ssize_t count = recv(arrival.socket.Get(), bytes.data(),
                                   CCommon::MAX_BUFFER_LENGTH - arrival.received.size(), MSG_DONTWAIT);
        if (count <= 0) {
            arrival.isLost = count == 0 || (errno != EAGAIN && errno != EINTR);
            continue;
        }
        std::string& received = arrival.received;
        received.append(bytes.data(), count);
        arrival.kind = Classify(received);
        arrival.isLost |= arrival.kind == Arrival::Kind::Lost;
    }
    door_.remove_if([](const Arrival& arrival) { return arrival.isLost; });
}

void LocalServer::Seat(TimeSpan now) {
    // Those who log in first, however many strangers came before them.
    for (const bool isLoggingIn : {true, false}) {
        for (auto arrival = door_.begin(); arrival != door_.end();) {
            if ((arrival->kind == Arrival::Kind::LoggingIn) != isLoggingIn) {
                ++arrival;
                continue;
            }
            auto place = clients_.end();
            if (clients_.size() >= kMaxClients &&
                (place = PlaceToGiveUp(isLoggingIn, now)) == clients_.end()) {
                // A stranger has no place to give up that the one before could not have had.
                if (!isLoggingIn)
                    break;
                ++arrival;
                continue;
            }
            std::list<Client> seated;
            seated.emplace_back(std::move(arrival->socket), arrival->port, rules_, arrival->openingTime,
                                arrival->received);
            arrival = door_.erase(arrival);
            Client& newcomer = seated.back();
            newcomer.Serve(now);
            // A login that is refused gives its answer and goes, rather than take someone's place.
            if (isLoggingIn && place != clients_.end() && !newcomer.IsLoggedIn()) {
                newcomer.Write();
                continue;
            }
            if (place != clients_.end())
                clients_.erase(place);
            clients_.splice(clients_.end(), seated);
        }
    }
}

void LocalServer::Accept(TimeSpan now) {
    if (!IsReadyForNewcomer(now))
        return;
    // With every place a player's who may not give way yet, a newcomer is closed at once rather than left
    // waiting for a place, and the next ones wait with the system until one may, so that a crowd that
    // connects again as soon as it is closed cannot keep the server busy, nor take each place as it comes
    // from those who came before.
    const bool mayWait = PlaceToGiveUp(true, now) != clients_.end();
    for (int accepted = 0; accepted < kAcceptsPerPoll && IsReadyForNewcomer(now); ++accepted) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        SocketHandle socket(
            accept4(listener_.Get(), reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC));
        if (!socket)
            return;
        socket.SendWithoutDelay();
        if (clients_.size() < kMaxClients) {
            clients_.emplace_back(std::move(socket), ntohs(peer.sin_port), rules_, now);
        } else if (mayWait) {
            if (door_.size() >= doorRoom_)
                door_.pop_front();
            door_.push_back({.socket = std::move(socket), .port = ntohs(peer.sin_port), .openingTime = now});
        } else {
            noPlaceUntil_ = FirstGiveWay(now);
        }
    }
}

} // namespace brivane
