#include "server/Door.h"

#include "net/protocol/ByteOrder.h"

#include <sys/socket.h>

namespace brivane {

bool Door::IsOpen(std::size_t places, TimeSpan now) const {
    return places + arrivals_.size() < kMaxPlaces + room_ || Evictable(now) != arrivals_.end();
}

void Door::Arrive(SocketHandle socket, std::uint16_t port, TimeSpan now) {
    if (arrivals_.size() >= room_)
        if (const auto evicted = Evictable(now); evicted != arrivals_.end())
            arrivals_.erase(evicted);
    Arrival& arrival =
        arrivals_.emplace_back(Arrival{.socket = std::move(socket), .port = port, .openingTime = now});
    // One that waited with the system has most likely sent its login meanwhile.
    ReadFrom(arrival);
    if (arrival.isLost)
        arrivals_.pop_back();
}

bool Door::HasRegistrations() const {
    return CountRegistrations(1) != 0;
}

std::size_t Door::CountRegistrations(std::size_t most) const {
    std::size_t count = 0;
    for (auto arrival = arrivals_.begin(); arrival != arrivals_.end() && count < most; ++arrival)
        count += arrival->kind == Arrival::Kind::Registering;
    return count;
}

void Door::StartRegistrations(std::list<Client>& places, std::size_t unseen, TimeSpan now) {
    if (registrations_.ReadyAt() <= now)
        DropLeavers();
    std::vector<Pace::Ticket> line;
    // Those here who could have no place now would only hold up those behind them who have one.
    if (PlaceFor(true, places, now))
        for (const Arrival& arrival : arrivals_)
            if (arrival.kind == Arrival::Kind::Registering)
                line.push_back(arrival.ticket);
    for (const Client& client : places)
        if (client.WaitsForPace())
            line.push_back(*client.RegistrationTicket());
    registrations_.StartRound(std::move(line), unseen, now);
}

void Door::DropLeavers() {
    // One look each, and only at those whose turns may come, so that a crowd which registers and hangs up
    // costs the server about what it costs the crowd, and a line that stays costs nothing.
    int staying = 0;
    for (auto arrival = arrivals_.begin(); arrival != arrivals_.end() && staying < kRegistrationsAtOnce;) {
        if (arrival->kind != Arrival::Kind::Registering) {
            ++arrival;
        } else if (arrival->socket.IsPeerGone()) {
            arrival = arrivals_.erase(arrival);
        } else {
            ++staying;
            ++arrival;
        }
    }
}

void Door::Watch(std::vector<pollfd>& watched) const {
    // Nothing past a login is read here, nor watched, so that a crowd waiting its turn costs nothing each
    // poll: a loss is found once it has its place, or its time runs out.
    for (const Arrival& arrival : arrivals_)
        watched.push_back({arrival.kind == Arrival::Kind::Unknown ? arrival.socket.Get() : -1, POLLIN});
}

void Door::Read(std::span<const pollfd> events, TimeSpan now) {
    auto event = events.begin();
    for (Arrival& arrival : arrivals_) {
        const short heard = (event++)->revents;
        arrival.isLost |=
            (heard & (POLLHUP | POLLERR)) != 0 || now - arrival.openingTime >= Client::kLoginDeadline;
        if (arrival.kind == Arrival::Kind::Unknown && (heard & POLLIN) && !arrival.isLost)
            ReadFrom(arrival);
    }
    arrivals_.remove_if([](const Arrival& arrival) { return arrival.isLost; });
}

void Door::ReadFrom(Arrival& arrival) {
    std::array<char, CCommon::MAX_BUFFER_LENGTH> bytes{};
    const ssize_t count = recv(arrival.socket.Get(), bytes.data(),
                               CCommon::MAX_BUFFER_LENGTH - arrival.received.size(), MSG_DONTWAIT);
    if (count <= 0) {
        arrival.isLost |= count == 0 || (errno != EAGAIN && errno != EINTR);
        return;
    }
    arrival.received.append(bytes.data(), count);
    Classify(arrival);
    arrival.isLost |= arrival.kind == Arrival::Kind::Lost;
    if (arrival.kind == Arrival::Kind::Registering)
        arrival.ticket = registrations_.Join();
}

void Door::Classify(Arrival& arrival) {
    std::string_view received = arrival.received;
    const bool isFull = received.size() == CCommon::MAX_BUFFER_LENGTH;
    // Read as a frame's length these letters are out of range, so one port can serve both.
    if (received.starts_with("GET ")) {
        arrival.kind = Arrival::Kind::Stranger;
        return;
    }
    // The game may send a request before its login, which it does not wait for.
    while (received.size() >= CCommon::HEADER_LENGTH) {
        const auto length = FromLittleEndian<std::int32_t>(received.data());
        const auto id = FromLittleEndian<std::int32_t>(received.data() + sizeof length);
        if (length < CCommon::HEADER_LENGTH || length > CCommon::MAX_BUFFER_LENGTH) {
            arrival.kind = Arrival::Kind::Lost;
            return;
        }
        if (std::ssize(received) < length)
            break;
        // Only a whole login can take a place, so that a false start pushes nobody out.
        if (id == MT_AUTO_REGISTER) {
            arrival.kind = Arrival::Kind::Registering;
            return;
        }
        if (id == MT_LOGIN) {
            // The player's id leads the login, in a field of its own length.
            std::string_view field = received.substr(CCommon::HEADER_LENGTH, length - CCommon::HEADER_LENGTH);
            field = field.substr(0, std::min(field.find('\0'), std::size_t{CCommon::MAX_USERNAME_LENGTH}));
            arrival.kind = Arrival::Kind::LoggingIn;
            arrival.account = QByteArray(field.data(), static_cast<qsizetype>(field.size())).toInt();
            return;
        }
        received.remove_prefix(length);
    }
    arrival.kind = isFull ? Arrival::Kind::Stranger : Arrival::Kind::Unknown;
}

std::optional<std::list<Client>::iterator> Door::PlaceFor(bool hasLogin, std::list<Client>& places,
                                                          TimeSpan now) const {
    if (places.size() < kMaxPlaces)
        return places.end();
    // Places are kept in the order they were given, so the first stranger has held one longest. Its grace
    // counts from then, so that strangers do not push one another out in turn, each as useless as the last.
    // One whose registration waits in line is on its way to an account, and keeps its place meanwhile.
    const auto stranger = std::ranges::find_if(places, [now](const Client& client) {
        return client.Account() == 0 && !client.WaitsForPace() &&
               now - client.StrangerSince() >= kStrangersGrace;
    });
    if (stranger != places.end())
        return stranger;
    if (!hasLogin)
        return std::nullopt;
    // One that has registered logs in at once, as the game does, or gives way to a newcomer who would.
    const auto registered = std::ranges::find_if(places, [now](const Client& client) {
        return client.Account() != 0 && !client.IsLoggedIn() &&
               now - client.StrangerSince() >= kStrangersGrace;
    });
    if (registered != places.end())
        return registered;
    // A login is no deed, so that players who log in again and again cannot push out one who plays.
    auto idlest = places.end();
    for (auto client = places.begin(); client != places.end(); ++client)
        if (client->IsLoggedIn() && now - client->GetStanding().beatingSince >= kIdlePlayersGrace &&
            (idlest == places.end() || client->GetStanding() < idlest->GetStanding()))
            idlest = client;
    if (idlest == places.end())
        return std::nullopt;
    if (!idlest->GetStanding().hasActed)
        return idlest;
    // Rather than one who has played, since a burst of logins may come when nobody else can: one not logged
    // in nor in the registrations' line, however new, and then a player who has only logged in, once it has
    // had a moment to act, the oldest first.
    const auto notIn = std::ranges::find_if(
        places, [](const Client& client) { return !client.IsLoggedIn() && !client.WaitsForPace(); });
    if (notIn != places.end())
        return notIn;
    auto newest = places.end();
    for (auto client = places.begin(); client != places.end(); ++client)
        if (client->IsLoggedIn() && !client->GetStanding().hasActed &&
            now - client->GetStanding().beatingSince >= kStrangersGrace &&
            (newest == places.end() || client->GetStanding() < newest->GetStanding()))
            newest = client;
    return newest != places.end() ? newest : idlest;
}

std::list<Door::Arrival>::const_iterator Door::Evictable(TimeSpan now) const {
    // In the order they came, so the first one found is the oldest.
    return std::ranges::find_if(arrivals_, [now](const Arrival& arrival) {
        return !arrival.HasLogin() && now - arrival.openingTime >= kStrangersGrace;
    });
}

void Door::SeatNewcomers(std::list<Client>& places, TimeSpan now, const Admit& admit) {
    // Whose account holds which place, looked up afresh after each seating.
    std::optional<std::unordered_map<int, std::list<Client>::iterator>> accounts;
    const auto ownPlace = [&](int account) -> std::optional<std::list<Client>::iterator> {
        if (!accounts) {
            accounts.emplace();
            for (auto client = places.begin(); client != places.end(); ++client)
                if (client->Account() != 0)
                    accounts->insert_or_assign(client->Account(), client);
        }
        const auto found = accounts->find(account);
        return found == accounts->end() ? std::nullopt : std::optional(found->second);
    };

    // Those with a login first, however many strangers came before them; each in the order they came.
    for (const bool withLogin : {true, false}) {
        bool isFull = false;
        // As many free places as a round can serve are kept for the registrations in line here.
        const std::size_t kept = withLogin ? 0 : CountRegistrations(kRegistrationsAtOnce);
        for (auto arrival = arrivals_.begin(); arrival != arrivals_.end();) {
            if (arrival->HasLogin() != withLogin) {
                ++arrival;
                continue;
            }
            const bool isRegistration = arrival->kind == Arrival::Kind::Registering;
            // Logging in again takes the player's own place, and nobody else's.
            std::optional<std::list<Client>::iterator> place;
            if (arrival->kind == Arrival::Kind::LoggingIn && arrival->account != 0)
                place = ownPlace(arrival->account);
            // The client takes its turn when it is served.
            const bool isTurn = !isRegistration || registrations_.IsTurnOf(arrival->ticket);
            if (isRegistration && isTurn && arrival->socket.IsPeerGone()) {
                arrival = arrivals_.erase(arrival);
                continue;
            }
            if (!place && !isFull && isTurn)
                isFull = !(place = PlaceFor(withLogin, places, now));
            if (place == places.end() && kMaxPlaces - places.size() <= kept)
                place.reset();
            if (!place) {
                // A stranger has no place to give up that the one before could not have had.
                if (!withLogin)
                    break;
                ++arrival;
                continue;
            }
            Arrival chosen = std::move(*arrival);
            arrival = arrivals_.erase(arrival);
            std::list<Client> seated =
                admit({.socket = std::move(chosen.socket),
                       .port = chosen.port,
                       .openingTime = chosen.openingTime,
                       .received = chosen.received,
                       .registration = isRegistration ? std::optional(chosen.ticket) : std::nullopt,
                       .isLoggingIn = withLogin});
            // A login that is refused gives its answer and goes, rather than take someone's place.
            if (withLogin && *place != places.end() && seated.back().Account() == 0) {
                seated.back().Write();
                continue;
            }
            if (*place != places.end()) {
                Remember(**place, now);
                places.erase(*place);
            }
            places.splice(places.end(), seated);
            accounts.reset();
        }
    }
}

void Door::CountEachPlayerOnce(std::list<Client>& places, TimeSpan now) {
    for (Client& client : places) {
        if (client.IsAccountSettled())
            continue;
        client.SettleAccount();
        if (client.Account() == 0)
            continue;
        const auto earlier = std::ranges::find_if(places, [&](const Client& other) {
            return &other != &client && other.Account() == client.Account();
        });
        if (earlier != places.end()) {
            client.Inherit(earlier->GetStanding());
            places.erase(earlier);
        } else if (const auto standing = Recall(client.Account(), now)) {
            client.Inherit(*standing);
        }
    }
}

void Door::Remember(const Client& client, TimeSpan now) {
    // One that never logged in has no standing to keep, and a crowd that registers would fill the memory.
    if (!client.IsLoggedIn())
        return;
    if (remembered_.size() >= kMaxWaiting) {
        std::erase_if(remembered_,
                      [now](const auto& entry) { return now - entry.second.leftAt > kStandingMemory; });
        if (remembered_.size() >= kMaxWaiting)
            remembered_.erase(std::ranges::min_element(
                remembered_, {}, [](const auto& entry) { return entry.second.leftAt; }));
    }
    remembered_.insert_or_assign(client.Account(), Remembered{client.GetStanding(), now});
}

std::optional<Client::Standing> Door::Recall(int account, TimeSpan now) {
    const auto found = remembered_.find(account);
    if (found == remembered_.end())
        return std::nullopt;
    const Remembered remembered = found->second;
    remembered_.erase(found);
    if (now - remembered.leftAt > kStandingMemory)
        return std::nullopt;
    return remembered.standing;
}

} // namespace brivane
