#include "server/LocalServer.h"

#include "net/protocol/ByteOrder.h"
#include "server/requests/Password.h"

#include "support/LogCapture.h"
#include "support/ManualWallClock.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <ranges>

#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

namespace brivane {
namespace {

using namespace std::chrono_literals;

/// A connection to the server that sends only what it is told to.
class Peer {
public:
    explicit Peer(std::uint16_t serverPort) {
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(serverPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::system_error(errno, std::generic_category(), "connect");
        port_ = socket_.LocalPort();
        // So that what a test sends a byte at a time arrives as it is sent.
        socket_.SendWithoutDelay();
    }

    std::uint16_t Port() const { return port_; }
    void Send(const std::string& bytes) const {
        send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    /// The frames that have arrived, without waiting; `isClosed` once the server has closed the connection.
    std::vector<CPacket> Receive() {
        std::array<char, 8192> bytes{};
        ssize_t count = 0;
        while ((count = recv(socket_.Get(), bytes.data(), bytes.size(), MSG_DONTWAIT)) > 0)
            received_.append(bytes.data(), count);
        isClosed_ |= count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR);
        std::vector<CPacket> frames;
        for (std::string_view rest = received_; rest.size() >= CCommon::HEADER_LENGTH;) {
            const auto length = FromLittleEndian<std::int32_t>(rest.data());
            if (std::ssize(rest) < length)
                break;
            frames.emplace_back(
                FromLittleEndian<std::int32_t>(rest.data() + 4),
                std::string(rest.substr(CCommon::HEADER_LENGTH, length - CCommon::HEADER_LENGTH)));
            received_.erase(0, length);
            rest = received_;
        }
        return frames;
    }
    bool IsClosed() const { return isClosed_; }

    /// What the server sends up to the end of the connection, or in 10 s.
    std::string ReceiveToEnd() {
        pollfd readable{socket_.Get(), POLLIN};
        std::array<char, 4096> bytes{};
        while (poll(&readable, 1, 10'000) == 1) {
            const ssize_t count = recv(socket_.Get(), bytes.data(), bytes.size(), 0);
            if (count <= 0)
                break;
            received_.append(bytes.data(), count);
        }
        return std::exchange(received_, {});
    }

    /// Waits for the end of the connection, skipping whatever the server sent before it.
    bool HasEnded() const {
        pollfd readable{socket_.Get(), POLLIN};
        std::array<char, 4096> bytes{};
        while (poll(&readable, 1, 10'000) == 1) {
            const ssize_t count = recv(socket_.Get(), bytes.data(), bytes.size(), 0);
            if (count <= 0)
                return count == 0;
        }
        return false;
    }

private:
    SocketHandle socket_{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    std::uint16_t port_ = 0;
    std::string received_;
    bool isClosed_ = false;
};

const std::string kHeartbeat = CPacket(MT_HEART_BEAT).Frame();
const QString kPassword = "secret";

std::string Login(int player, const QString& password = kPassword) {
    return CPacket(MT_LOGIN)
        .WriteString(QString::number(player), CCommon::MAX_USERNAME_LENGTH)
        .WriteString(password, CCommon::MAX_PASSWORD_LENGTH)
        .WriteString(CCommon::PLATFORM, CCommon::PLATFORM_LENGTH)
        .WriteInt(CCommon::CPID)
        .WriteString(CCommon::VERSION, CCommon::MAX_VERSION_LENGTH)
        .WriteString("device", CCommon::DEVICE_LENGTH)
        .WriteString("name", CCommon::DEVICE_LENGTH)
        .Frame();
}
std::string Registration(const QString& name) {
    return CPacket(MT_AUTO_REGISTER)
        .WriteString({}, CCommon::MAX_USERNAME_LENGTH)
        .WriteString(name, CCommon::REAL_NAME_LENGTH)
        .WriteString({}, CCommon::COUNTRY_LENGTH)
        .WriteInt(0)
        .WriteInt(1000)
        .WriteInt(0)
        .WriteInt(0)
        .Frame();
}
const std::string kRegistration = Registration("Peer");
/// From one who hangs up as soon as it has sent it.
const std::string kLeaversRegistration = Registration("Leaver");

/// Lowers how many descriptors the process may hold, until `Restore`.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t most) {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = most;
        if (most != 0)
            setrlimit(RLIMIT_NOFILE, &lowered);
    }
    void Restore() const { setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

/// The server without its thread, on a clock that moves only when told. It starts believing that the
/// process may hold `descriptors`, when that is given, and the peers have as many as they need.
class ServerLimits : public testing::Test {
protected:
    explicit ServerLimits(rlim_t descriptors = 0) : limit(descriptors) { limit.Restore(); }

    Peer& Connect() {
        Peer& peer = peers.emplace_back(server.Port());
        for (int polls = 0; polls < 100 && !IsHeld(peer); ++polls)
            server.Poll(1ms);
        return peer;
    }

    bool IsHeld(const Peer& peer) const { return server.FindClient(peer.Port()) != nullptr; }

    /// A player whom only those who know `kPassword` can log in as.
    int MakeAccount() { return server.Rules().GetWorld().AddPlayer({.name = "Peer", .passwordHash = hash}); }

    /// Logs in with an account of its own.
    Peer& LogIn(Peer& peer) {
        peer.Send(Login(MakeAccount()));
        for (const QDeadlineTimer deadline(10'000); !deadline.hasExpired();) {
            server.Poll(1ms);
            const Client* client = server.FindClient(peer.Port());
            if (client ? client->IsLoggedIn() : server.Waiting() == 0)
                break;
        }
        EXPECT_TRUE(server.FindClient(peer.Port()) && server.FindClient(peer.Port())->IsLoggedIn());
        return peer;
    }

    /// Whether the server answers, which it does at once.
    bool Answers(Peer& peer) {
        const Client* client = server.FindClient(peer.Port());
        const std::size_t sent = client ? client->BytesSent() : 0;
        peer.Send(kHeartbeat);
        for (const QDeadlineTimer deadline(10'000); !deadline.hasExpired();) {
            server.Poll(1ms);
            if (!(client = server.FindClient(peer.Port())))
                return false;
            if (client->BytesSent() >= sent + kHeartbeat.size())
                return true;
        }
        return false;
    }

    /// Second by second, polling after each.
    void Pass(int seconds, Peer* player = nullptr) { Pass(std::chrono::seconds{seconds}, player); }
    void Pass(TimeSpan span, Peer* player = nullptr) {
        for (TimeSpan step; span > TimeSpan{}; span -= step) {
            step = std::min<TimeSpan>(span, 1s);
            clock.Advance(step);
            server.Poll(0ms);
            if (player) {
                EXPECT_TRUE(Answers(*player));
            }
        }
    }

    LogCapture log;
    ManualWallClock clock;
    QTemporaryDir folder;
    DescriptorLimit limit;
    LocalServer server{folder.path(), 0, clock, Population::Empty};
    const QString hash = Password::Hash(kPassword);
    std::list<Peer> peers;
};

TEST_F(ServerLimits, APlayerWithNoWholeFrameForThirtySecondsIsClosedWhateverItSentOfOne) {
    Peer& player = LogIn(Connect());
    const struct {
        const char* name;
        std::string start, later;
    } cases[] = {
        {"silent", "", ""},
        {"half a frame", kHeartbeat.substr(0, 5), kHeartbeat.substr(5, 1)},
        {"half a look-up", "GET /country HTTP/1.1\r\n", "Host: 127.0.0.1\r\n"},
    };
    std::vector<Peer*> quiet;
    for (const auto& row : cases) {
        quiet.push_back(&LogIn(Connect()));
        quiet.back()->Send(row.start);
    }
    Pass(20, &player);
    for (std::size_t row = 0; row < std::size(cases); ++row)
        quiet[row]->Send(cases[row].later);
    Pass(9, &player);
    for (std::size_t row = 0; row < std::size(cases); ++row)
        EXPECT_TRUE(IsHeld(*quiet[row])) << cases[row].name;

    Pass(1);
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        EXPECT_FALSE(IsHeld(*quiet[row])) << cases[row].name;
        EXPECT_TRUE(quiet[row]->HasEnded()) << cases[row].name;
    }
    // A jumping clock, as after a machine's sleep, is no silence.
    clock.Advance(std::chrono::days{3});
    server.Poll(0ms);
    EXPECT_TRUE(Answers(player));
}

TEST_F(ServerLimits, APeerThatHasNotLoggedInTenSecondsAfterComingIsClosedWhateverItSent) {
    Peer& player = LogIn(Connect());
    const struct {
        const char* name;
        std::string start, each;
    } cases[] = {
        {"silent", "", ""},
        {"beating", "", kHeartbeat},
        {"asking", "", CPacket(MT_GET_ALL_MAIL).Frame()},
        {"half a frame", kHeartbeat.substr(0, 5), ""},
        {"a look-up that never ends", "GET /country HTTP/1.1\r\n", "X: y\r\n"},
        {"registered, but never logged in", kRegistration, kHeartbeat},
    };
    std::vector<Peer*> strangers;
    for (const auto& row : cases) {
        strangers.push_back(&Connect());
        strangers.back()->Send(row.start);
    }
    Peer& late = Connect();
    for (int second = 0; second < 9; ++second) {
        for (std::size_t row = 0; row < std::size(cases); ++row)
            strangers[row]->Send(cases[row].each);
        Pass(1, &player);
    }
    for (std::size_t row = 0; row < std::size(cases); ++row)
        EXPECT_TRUE(IsHeld(*strangers[row])) << cases[row].name;
    // One who logs in at the last moment is a player from then on.
    LogIn(late);

    Pass(1);
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        EXPECT_FALSE(IsHeld(*strangers[row])) << cases[row].name;
        EXPECT_TRUE(strangers[row]->HasEnded()) << cases[row].name;
    }
    Pass(19, &late);
    EXPECT_TRUE(Answers(player));
}

TEST_F(ServerLimits, ANewcomerToAFullServerTakesThePlaceOfTheOldestStrangerAndOnlyPlayersKeepItWaiting) {
    Peer& player = LogIn(Connect());
    std::vector<Peer*> strangers;
    for (std::size_t count = 1; count < LocalServer::kMaxClients; ++count) {
        strangers.push_back(&Connect());
        ASSERT_TRUE(IsHeld(*strangers.back()));
    }
    // Until the oldest stranger has been here a while, a newcomer waits.
    Peer& waiting = Connect();
    Pass(Door::kStrangersGrace / 2);
    EXPECT_FALSE(IsHeld(waiting));
    EXPECT_TRUE(IsHeld(*strangers[0]));
    Pass(Door::kStrangersGrace / 2);
    for (std::size_t newcomers = 0; newcomers < 2; ++newcomers) {
        Peer& newcomer = newcomers == 0 ? waiting : Connect();
        EXPECT_TRUE(IsHeld(newcomer));
        EXPECT_FALSE(IsHeld(*strangers[newcomers]));
        EXPECT_TRUE(strangers[newcomers]->HasEnded());
        EXPECT_TRUE(IsHeld(*strangers[newcomers + 1]));
        EXPECT_TRUE(Answers(LogIn(newcomer)));
    }
    EXPECT_TRUE(Answers(player));

    // A stranger never takes a player's place: it waits at the door until its time is up.
    for (Peer* stranger : strangers | std::views::drop(2))
        LogIn(*stranger);
    Peer& late = Connect();
    EXPECT_FALSE(IsHeld(late));
    EXPECT_EQ(server.Waiting(), 1u);
    Pass(Client::kLoginDeadline, &player);
    EXPECT_FALSE(IsHeld(late));
    EXPECT_TRUE(late.HasEnded());
    EXPECT_EQ(server.Waiting(), 0u);
}

TEST_F(ServerLimits, ANewcomerWhoLogsInGetsInBeforeEveryStrangerAtTheDoorOnceAStrangerHasHadItsGrace) {
    Peer& player = LogIn(Connect());
    std::vector<Peer*> strangers;
    while (strangers.size() + 1 < LocalServer::kMaxClients)
        strangers.push_back(&Connect());
    // A crowd at the door, beating or silent.
    for (int count = 0; count < 300; ++count)
        peers.emplace_back(server.Port()).Send(count % 2 == 0 ? kHeartbeat : "");
    Peer& beating = peers.emplace_back(server.Port());
    beating.Send(kHeartbeat);
    for (int polls = 0; polls < 100 && server.Waiting() < 301; ++polls)
        server.Poll(1ms);
    ASSERT_EQ(server.Waiting(), 301u);

    // A stranger keeps its place for its grace, since its own login may be on its way.
    std::vector<Peer*> newcomers;
    for (int count = 0; count < 3; ++count) {
        Peer& newcomer = peers.emplace_back(server.Port());
        // The game may send a request before its login.
        if (count == 1)
            newcomer.Send(CPacket(MT_UPDATE_BATTLEPASS).WriteInt(0).Frame());
        newcomer.Send(Login(MakeAccount()));
        newcomers.push_back(&newcomer);
    }
    for (int polls = 0; polls < 20; ++polls)
        server.Poll(1ms);
    for (Peer* newcomer : newcomers)
        EXPECT_FALSE(IsHeld(*newcomer));
    EXPECT_TRUE(IsHeld(*strangers[0]));

    Pass(Door::kStrangersGrace);
    for (std::size_t count = 0; count < newcomers.size(); ++count) {
        EXPECT_TRUE(Answers(*newcomers[count]));
        EXPECT_TRUE(server.FindClient(newcomers[count]->Port())->IsLoggedIn());
        EXPECT_TRUE(strangers[count]->HasEnded());
    }
    EXPECT_TRUE(Answers(player));
    // Then the strangers at the door, the oldest first, in the places of those who have had their grace.
    EXPECT_FALSE(IsHeld(beating));
    EXPECT_EQ(server.Waiting(), 301u - (LocalServer::kMaxClients - 4));
    EXPECT_TRUE(IsHeld(*std::next(peers.begin(), LocalServer::kMaxClients)));
    // Strangers at the door keep the rule of the ten seconds.
    Pass(Client::kLoginDeadline - Door::kStrangersGrace, &player);
    EXPECT_EQ(server.Waiting(), 0u);
    EXPECT_FALSE(IsHeld(beating));
}

TEST_F(ServerLimits, APlayerWhoLogsInTakesThePlaceOfTheOneWhoHasDoneNothingButBeatForLongest) {
    // An hour on the home screen, with newcomers coming and going while places are free.
    Peer& honest = LogIn(Connect());
    for (int minute = 0; minute < 60; ++minute) {
        honest.Send(CPacket(MT_GET_ALL_MAIL).Frame());
        if (minute % 10 == 0)
            LogIn(Connect());
        Pass(60, &honest);
    }
    EXPECT_TRUE(IsHeld(honest));
    honest.Send(CPacket(MT_GET_ALL_MAIL).Frame());
    Pass(1, &honest);

    std::vector<Peer*> squatters;
    while (server.FindClient(honest.Port()) && squatters.size() + 1 < LocalServer::kMaxClients)
        squatters.push_back(&LogIn(Connect()));
    // Until someone has only beaten for a while, a newcomer waits at the door, in the order they came.
    Peer& early = peers.emplace_back(server.Port());
    early.Send(Login(MakeAccount()));
    Peer& next = peers.emplace_back(server.Port());
    next.Send(kRegistration);
    for (int polls = 0; polls < 20; ++polls)
        server.Poll(1ms);
    EXPECT_FALSE(IsHeld(early));
    EXPECT_FALSE(IsHeld(next));
    EXPECT_EQ(server.Waiting(), 2u);
    Pass(5, &honest);
    EXPECT_TRUE(Answers(early));
    EXPECT_TRUE(Answers(next));
    EXPECT_TRUE(squatters[0]->HasEnded());
    EXPECT_TRUE(squatters[1]->HasEnded());
    squatters.erase(squatters.begin(), squatters.begin() + 2);

    // The squatters never did anything but log in, so they go first, the oldest first, though the honest
    // player's last request came before their logins.
    for (int newcomers = 0; newcomers < 3; ++newcomers) {
        Peer& newcomer = LogIn(Connect());
        EXPECT_TRUE(Answers(newcomer));
        EXPECT_TRUE(squatters[newcomers]->HasEnded());
        EXPECT_TRUE(IsHeld(*squatters[newcomers + 1]));
        EXPECT_TRUE(Answers(honest));
    }
    // A login that is refused pushes nobody out.
    Peer& guesser = Connect();
    guesser.Send(Login(server.FindClient(honest.Port())->Account(), "guess"));
    for (int polls = 0; polls < 20; ++polls)
        server.Poll(1ms);
    EXPECT_TRUE(guesser.HasEnded());
    EXPECT_TRUE(IsHeld(*squatters[3]));
    EXPECT_TRUE(Answers(honest));
}

TEST_F(ServerLimits, APlayerWhoLogsInAgainKeepsOnePlaceAndTheStandingItHad) {
    Peer& honest = LogIn(Connect());
    honest.Send(CPacket(MT_GET_ALL_MAIL).Frame());
    std::vector<int> accounts;
    std::vector<Peer*> squatters;
    while (squatters.size() + 1 < LocalServer::kMaxClients) {
        accounts.push_back(MakeAccount());
        Peer& squatter = Connect();
        squatter.Send(Login(accounts.back()));
        squatters.push_back(&squatter);
    }
    Pass(Door::kIdlePlayersGrace);
    // Again and again, on new connections, while the old one is open or just after it closed.
    for (int round = 0; round < 3; ++round) {
        for (std::size_t count = 0; count < squatters.size(); ++count) {
            Peer* old = squatters[count];
            if (count % 2 == 1)
                std::erase_if(peers, [&](const Peer& peer) { return &peer == old; });
            Peer& again = peers.emplace_back(server.Port());
            again.Send(Login(accounts[count]));
            squatters[count] = &again;
            if (count % 2 == 0) {
                for (int polls = 0; polls < 5; ++polls)
                    server.Poll(0ms);
                EXPECT_TRUE(old->HasEnded());
            }
        }
        Pass(1, &honest);
    }
    for (Peer* squatter : squatters)
        EXPECT_TRUE(server.FindClient(squatter->Port()) && server.FindClient(squatter->Port())->IsLoggedIn());
    // Logging in again did not make them any less idle, so a newcomer gets in at once.
    Peer& newcomer = LogIn(Connect());
    EXPECT_TRUE(Answers(newcomer));
    EXPECT_TRUE(Answers(honest));
    EXPECT_FALSE(IsHeld(*squatters[0]));
}

TEST_F(ServerLimits, APlayerWhoseRequestIsOnItsWayDoesNotGiveWay) {
    // The one who has only beaten for longest, but for the request it has begun to send.
    Peer& sender = LogIn(Connect());
    std::vector<Peer*> squatters;
    while (squatters.size() + 1 < LocalServer::kMaxClients)
        squatters.push_back(&LogIn(Connect()));
    Pass(5);
    const std::string request = CPacket(MT_UPDATE_BATTLEPASS).WriteInt(0).Frame();
    sender.Send(request.substr(0, 10));
    server.Poll(1ms);

    EXPECT_TRUE(Answers(LogIn(Connect())));
    EXPECT_TRUE(squatters[0]->HasEnded());
    EXPECT_TRUE(IsHeld(sender));
    sender.Send(request.substr(10));
    EXPECT_TRUE(Answers(sender));
}

TEST_F(ServerLimits, ARequestThatTricklesInGivesWayOnceItsFirstBytesAreAsOldAsAnIdlePlayersGrace) {
    // Every place, each with a request of the most a frame holds on its way, a byte each second.
    std::vector<Peer*> tricklers;
    while (tricklers.size() < LocalServer::kMaxClients)
        tricklers.push_back(&LogIn(Connect()));
    std::string request(CCommon::MAX_BUFFER_LENGTH, '\0');
    const std::string header = CPacket(MT_UPDATE_BATTLEPASS).WriteInt(0).Frame();
    request.replace(0, header.size(), header);
    request.replace(0, sizeof(std::int32_t), ToLittleEndian<std::int32_t>(CCommon::MAX_BUFFER_LENGTH));
    for (Peer* peer : tricklers)
        peer->Send(request.substr(0, CCommon::HEADER_LENGTH));
    Peer& newcomer = peers.emplace_back(server.Port());
    newcomer.Send(Login(MakeAccount()));
    for (std::size_t sent = CCommon::HEADER_LENGTH; !IsHeld(newcomer) && sent < 20; ++sent) {
        for (Peer* peer : tricklers)
            peer->Send(request.substr(sent, 1));
        Pass(1);
    }
    EXPECT_TRUE(Answers(newcomer));
    EXPECT_TRUE(tricklers.front()->HasEnded());
}

TEST_F(ServerLimits, ANewStrangerGivesWayBeforeAPlayerWhoHasPlayed) {
    Peer& player = LogIn(Connect());
    player.Send(CPacket(MT_GET_ALL_MAIL).Frame());
    server.Poll(1ms);
    Pass(Door::kIdlePlayersGrace);
    std::vector<Peer*> strangers;
    while (strangers.size() + 1 < LocalServer::kMaxClients)
        strangers.push_back(&Connect());
    // However many logins come before any stranger has had its grace.
    for (int count = 0; count < 3; ++count)
        EXPECT_TRUE(Answers(LogIn(peers.emplace_back(server.Port()))));
    EXPECT_TRUE(IsHeld(player));
    EXPECT_TRUE(strangers.front()->HasEnded());
}

TEST_F(ServerLimits, APlayerWhoHasOnlyLoggedInGivesWayBeforeOneWhoHasPlayed) {
    Peer& player = LogIn(Connect());
    player.Send(CPacket(MT_GET_ALL_MAIL).Frame());
    server.Poll(1ms);
    Pass(Door::kIdlePlayersGrace);
    // Fresh accounts, each logged in too lately to have done nothing but beat for long.
    std::vector<Peer*> fresh;
    while (fresh.size() + 1 < LocalServer::kMaxClients)
        fresh.push_back(&LogIn(Connect()));
    Pass(Door::kStrangersGrace);
    EXPECT_TRUE(Answers(LogIn(peers.emplace_back(server.Port()))));
    EXPECT_TRUE(IsHeld(player));
    EXPECT_TRUE(fresh.front()->HasEnded());
}

TEST_F(ServerLimits, RegistrationsKeepToOnePaceWhereverTheyCome) {
    const auto players = [this] { return server.Rules().GetWorld().db.Int("SELECT count(*) FROM players"); };
    // On connections that already have a place, as on those still at the door of a full server.
    std::vector<Peer*> registering;
    for (int count = 0; count < 40; ++count)
        registering.push_back(&Connect());
    Peer& player = LogIn(Connect());
    while (peers.size() < LocalServer::kMaxClients)
        Connect();
    // Once the strangers may give way.
    Pass(Door::kStrangersGrace);
    for (Peer* peer : registering)
        peer->Send(kRegistration);
    for (int count = 0; count < 40; ++count)
        registering.push_back(&peers.emplace_back(server.Port()));
    for (Peer* peer : registering | std::views::drop(40))
        peer->Send(kRegistration);
    for (int polls = 0; polls < 20; ++polls)
        server.Poll(0ms);
    // One player had an account already.
    EXPECT_EQ(players(), 1 + Door::kRegistrationsAtOnce);
    EXPECT_TRUE(Answers(player));
    // Then one at a time, in the order they came, so that whoever comes next waits only for those before it.
    for (std::size_t registered = Door::kRegistrationsAtOnce; registered < registering.size(); ++registered) {
        Pass(Door::kRegistrationGap);
        EXPECT_EQ(players(), 2 + static_cast<int>(registered));
    }
    server.Poll(0ms);
    for (Peer* peer : registering)
        EXPECT_EQ(peer->Receive().at(0).ReadInt(), ResultCode::kAccepted);
}

/// Whether the first answer that has come is an accepted one.
bool IsAccepted(Peer& peer) {
    const std::vector<CPacket> frames = peer.Receive();
    return !frames.empty() && CPacket(frames.front()).ReadInt() == ResultCode::kAccepted;
}

TEST_F(ServerLimits, AClockMovedBackAndThenForwardGivesTheRegistrationsNoMoreThanTheBurst) {
    const auto players = [this] { return server.Rules().GetWorld().db.Int("SELECT count(*) FROM players"); };
    for (int count = 0; count < 100; ++count)
        peers.emplace_back(server.Port()).Send(kRegistration);
    const auto settle = [this] {
        for (int polls = 0; polls < 5; ++polls)
            server.Poll(0ms);
    };
    settle();
    ASSERT_EQ(players(), Door::kRegistrationsAtOnce);
    clock.Move(-std::chrono::days{1});
    settle();
    EXPECT_EQ(players(), Door::kRegistrationsAtOnce);
    // Two days on counts as no more than a second of the server's own time.
    clock.Move(std::chrono::days{2});
    settle();
    EXPECT_EQ(players(), 2 * Door::kRegistrationsAtOnce);
    EXPECT_EQ(server.Waiting(), 100u - 2 * Door::kRegistrationsAtOnce);
}

TEST_F(ServerLimits, ARegistrationWaitsOnlyForThoseWhoAskedBeforeIt) {
    // Older connections than the newcomer's, in places before its own.
    std::vector<Peer*> crowd;
    for (int count = 0; count < 40; ++count)
        crowd.push_back(&Connect());
    Peer& newcomer = Connect();
    for (Peer* peer : crowd | std::views::take(Door::kRegistrationsAtOnce))
        peer->Send(kRegistration);
    for (int polls = 0; polls < 5; ++polls)
        server.Poll(0ms);
    // Once the burst is spent, the newcomer asks, and then the rest of the crowd.
    newcomer.Send(kRegistration);
    server.Poll(0ms);
    for (Peer* peer : crowd | std::views::drop(Door::kRegistrationsAtOnce))
        peer->Send(kRegistration);
    for (int polls = 0; polls < 5; ++polls)
        server.Poll(0ms);

    Pass(Door::kRegistrationGap);
    EXPECT_TRUE(IsAccepted(newcomer));
    for (Peer* peer : crowd | std::views::drop(Door::kRegistrationsAtOnce))
        EXPECT_TRUE(peer->Receive().empty());
    for (std::size_t count = Door::kRegistrationsAtOnce; count < crowd.size(); ++count)
        Pass(Door::kRegistrationGap);
    for (Peer* peer : crowd | std::views::drop(Door::kRegistrationsAtOnce))
        EXPECT_TRUE(IsAccepted(*peer));
}

TEST_F(ServerLimits, AStrangerWhoseRegistrationWaitsInLineKeepsItsPlace) {
    std::vector<Peer*> strangers;
    while (peers.size() < LocalServer::kMaxClients)
        strangers.push_back(&Connect());
    Peer& newcomer = *strangers.back();
    for (Peer* peer : strangers | std::views::take(Door::kRegistrationsAtOnce))
        peer->Send(kRegistration);
    for (int polls = 0; polls < 5; ++polls)
        server.Poll(0ms);
    // More ahead of it at the door than there are strangers to give way to them.
    std::vector<Peer*> door;
    for (std::size_t count = 0; count < LocalServer::kMaxClients + 100; ++count) {
        door.push_back(&peers.emplace_back(server.Port()));
        door.back()->Send(kRegistration);
    }
    for (int polls = 0; polls < 10; ++polls)
        server.Poll(0ms);
    newcomer.Send(kRegistration);
    for (int polls = 0; polls < 5; ++polls)
        server.Poll(0ms);

    Pass(Door::kStrangersGrace);
    const std::size_t idle = LocalServer::kMaxClients - Door::kRegistrationsAtOnce - 1;
    for (std::size_t turns = 0; turns <= idle + 2 * Door::kRegistrationsAtOnce; ++turns) {
        Pass(Door::kRegistrationGap);
        ASSERT_TRUE(IsHeld(newcomer)) << turns;
    }
    EXPECT_TRUE(IsAccepted(newcomer));
    // Each at the door took the place of a stranger who was not in line, until there was none.
    for (Peer* peer : door | std::views::take(idle))
        EXPECT_TRUE(IsAccepted(*peer));
    EXPECT_FALSE(IsHeld(*door.back()));
}

TEST_F(ServerLimits, ACountryLookUpIsAnsweredWhileRegistrationsWaitAtTheDoor) {
    for (int count = 0; count < 100; ++count)
        peers.emplace_back(server.Port()).Send(kRegistration);
    for (int polls = 0; polls < 5; ++polls)
        server.Poll(0ms);
    ASSERT_GT(server.Waiting(), std::size_t{Door::kRegistrationsAtOnce});
    // Only as many free places as a round serves are kept for them.
    Peer& lookUp = peers.emplace_back(server.Port());
    lookUp.Send("GET /country HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    for (int polls = 0; polls < 5; ++polls)
        server.Poll(0ms);
    EXPECT_THAT(lookUp.ReceiveToEnd(), testing::StartsWith("HTTP/1.1 200 OK"));
}

TEST_F(ServerLimits, OneThatHasRegisteredAndNotLoggedInGivesWayAMomentAfterItsAnswer) {
    // Players who play, and in the other places some who register and never log in.
    std::vector<Peer*> players;
    while (players.size() + Door::kRegistrationsAtOnce < LocalServer::kMaxClients)
        players.push_back(&LogIn(Connect()));
    std::vector<Peer*> lingerers;
    for (int count = 0; count < Door::kRegistrationsAtOnce; ++count) {
        lingerers.push_back(&Connect());
        lingerers.back()->Send(kRegistration);
    }
    // Each asks for its mail, as it may before it logs in, and again and again.
    const auto ask = [&] {
        for (Peer* peer : players)
            peer->Send(CPacket(MT_GET_ALL_MAIL).Frame());
        for (Peer* peer : lingerers)
            peer->Send(CPacket(MT_GET_ALL_MAIL).Frame());
        server.Poll(0ms);
    };
    ask();
    Peer& newcomer = peers.emplace_back(server.Port());
    newcomer.Send(Login(MakeAccount()));
    for (int polls = 0; polls < 5; ++polls)
        ask();
    EXPECT_FALSE(IsHeld(newcomer));
    Pass(Door::kStrangersGrace);
    ask();
    EXPECT_TRUE(Answers(newcomer));
    EXPECT_TRUE(lingerers.front()->HasEnded());
    for (Peer* player : players)
        EXPECT_TRUE(IsHeld(*player));
}

TEST_F(ServerLimits, OneThatHasRegisteredGivesWayToNoStrangerHoweverSlowItsLogin) {
    Peer& slow = Connect();
    slow.Send(kRegistration);
    while (peers.size() < LocalServer::kMaxClients)
        Connect();
    Pass(Door::kStrangersGrace);
    ASSERT_TRUE(IsAccepted(slow));
    // As many strangers as there are places come, each in the place of one who has had its grace.
    for (std::size_t count = 0; count < LocalServer::kMaxClients; ++count) {
        peers.emplace_back(server.Port());
        for (int polls = 0; polls < 3; ++polls)
            server.Poll(0ms);
    }
    EXPECT_TRUE(IsHeld(slow));
    // A newcomer with a login is let in before the strangers' grace is over.
    Peer& newcomer = peers.emplace_back(server.Port());
    newcomer.Send(Login(MakeAccount()));
    EXPECT_TRUE(Answers(newcomer));
    EXPECT_TRUE(slow.HasEnded());
}

TEST_F(ServerLimits, OneWhoHasGoneByItsTurnTakesNeitherTheTurnNorAnAccount) {
    const auto leavers = [this] {
        return server.Rules().GetWorld().db.Int("SELECT count(*) FROM players WHERE name = 'Leaver'");
    };
    // All places but one, so that those at the door wait there; the first few spend the burst.
    std::vector<Peer*> strangers;
    while (peers.size() + 1 < LocalServer::kMaxClients)
        strangers.push_back(&Connect());
    for (Peer* peer : strangers | std::views::take(Door::kRegistrationsAtOnce))
        peer->Send(kRegistration);
    for (int polls = 0; polls < 5; ++polls)
        server.Poll(0ms);
    // Ahead of a newcomer, some in places and many at the door ask and hang up.
    std::vector<Peer*> leaving(strangers.begin() + Door::kRegistrationsAtOnce,
                               strangers.begin() + Door::kRegistrationsAtOnce + 10);
    for (Peer* peer : leaving)
        peer->Send(kLeaversRegistration);
    for (int polls = 0; polls < 5; ++polls)
        server.Poll(0ms);
    std::erase_if(peers, [&](const Peer& peer) { return std::ranges::count(leaving, &peer) != 0; });
    for (int count = 0; count < 300; ++count)
        Peer(server.Port()).Send(kLeaversRegistration);
    Peer& newcomer = peers.emplace_back(server.Port());
    newcomer.Send(kRegistration);
    for (int polls = 0; polls < 10; ++polls)
        server.Poll(0ms);

    // Its turn comes as soon as it would have without those at the door, and the few who had places cost a
    // round each, with the turns they leave for the next.
    int turns = 0;
    while (turns < Door::kRegistrationsAtOnce && newcomer.Receive().empty()) {
        Pass(Door::kRegistrationGap);
        ++turns;
    }
    EXPECT_LE(turns, 6);
    EXPECT_TRUE(IsHeld(newcomer));
    EXPECT_EQ(leavers(), 0);
    EXPECT_EQ(server.Waiting(), 0u);
}

TEST_F(ServerLimits, AFloodOfRequestsIsServedInTurnsWithTheOthers) {
    Peer& flooder = LogIn(Connect());
    Peer& player = LogIn(Connect());
    std::string flood;
    while (flood.size() + kHeartbeat.size() <= CCommon::MAX_BUFFER_LENGTH)
        flood += kHeartbeat;
    flooder.Send(flood);
    server.Poll(1ms);
    EXPECT_TRUE(server.FindClient(flooder.Port())->HasFramesWaiting());
    EXPECT_TRUE(Answers(player));
    EXPECT_TRUE(server.FindClient(flooder.Port())->HasFramesWaiting());
    for (int polls = 0; polls < 100 && server.FindClient(flooder.Port())->HasFramesWaiting(); ++polls)
        server.Poll(0ms);
    EXPECT_TRUE(Answers(flooder));
}

class FewDescriptors : public ServerLimits {
protected:
    FewDescriptors() : ServerLimits(kDescriptors) {}

    static constexpr rlim_t kDescriptors = 500;
    static constexpr std::size_t kDoorRoom =
        kDescriptors - LocalServer::kSpareDescriptors - LocalServer::kMaxClients;
};

TEST_F(FewDescriptors, TheDoorLeavesSomeOfTheDescriptorsToTheRestOfTheProcess) {
    Peer& player = LogIn(Connect());
    while (peers.size() < LocalServer::kMaxClients)
        Connect();
    for (std::size_t count = 0; count < kDoorRoom + 20; ++count)
        peers.emplace_back(server.Port());
    for (int polls = 0; polls < 100; ++polls)
        server.Poll(1ms);
    EXPECT_EQ(server.Waiting(), kDoorRoom);
    EXPECT_TRUE(Answers(player));
    // The rest wait with the system for their turn at the door.
    Pass(Door::kStrangersGrace / 2);
    EXPECT_EQ(server.Waiting(), kDoorRoom);
    EXPECT_TRUE(Answers(player));
}

struct CrowdRow {
    const char* name;
    int registrars = 0;
    int squatters = 0;
    int reloggers = 0;
    int strangers = 0;
    /// Whether the registrars send their registration a step after they connect, once they have a place.
    bool isRegisteringLate = false;
    /// Connections each step that send a registration and hang up at once.
    int leavers = 0;
    /// Whether the squatters send one request after each login, and then only beat.
    bool isActing = false;
    /// Connections that register, never log in and send a request each step until they are closed, and then
    /// register again.
    int lingerers = 0;
};

/// A crowd that does all it can to keep newcomers out, in the server's descriptors' limits, while a newcomer
/// and a returning player try to get in.
class Crowds : public FewDescriptors, public testing::WithParamInterface<CrowdRow> {
protected:
    static constexpr TimeSpan kStep = 100ms;

    struct Member {
        enum class Kind { Registrar, Squatter, Relogger, Stranger, Lingerer };

        Kind kind;
        std::unique_ptr<Peer> peer;
        /// A registrar's registration, until it is sent.
        bool isRegistrationDue = false;
        /// Whether a squatter has sent its one request since its login.
        bool hasActed = false;
        /// Whether a lingerer's registration has been answered.
        bool isRegistered = false;
        /// A relogger's next connection, until it is in.
        std::unique_ptr<Peer> next;
        int account = 0;
        TimeSpan relogEvery{};
        TimeSpan relogAt{};
    };

    /// One who registers or logs in as the game does, and then sends a request now and then.
    struct Probe {
        explicit Probe(std::uint16_t port) : peer(port) {}

        Peer peer;
        std::optional<TimeSpan> inAfter;
    };

    void Gather(const CrowdRow& row) {
        for (int count = 0; count < row.squatters; ++count)
            crowd.push_back({.kind = Member::Kind::Squatter, .account = MakeAccount()});
        for (int count = 0; count < row.reloggers; ++count) {
            const TimeSpan every = 1s + 100ms * (count * 37 % 40);
            crowd.push_back({.kind = Member::Kind::Relogger,
                             .account = MakeAccount(),
                             .relogEvery = every,
                             .relogAt = every});
        }
        for (Member& member : crowd) {
            member.peer = std::make_unique<Peer>(server.Port());
            member.peer->Send(Login(member.account));
        }
        Until([&] { return AreAllLoggedIn(); });
        ASSERT_TRUE(AreAllLoggedIn());
        for (int count = 0; count < row.registrars; ++count)
            crowd.push_back({.kind = Member::Kind::Registrar,
                             .peer = Registering(row.isRegisteringLate),
                             .isRegistrationDue = row.isRegisteringLate});
        for (int count = 0; count < row.strangers; ++count)
            crowd.push_back({.kind = Member::Kind::Stranger, .peer = std::make_unique<Peer>(server.Port())});
        for (int count = 0; count < row.lingerers; ++count)
            crowd.push_back({.kind = Member::Kind::Lingerer, .peer = Registering()});
    }

    bool AreAllLoggedIn() const {
        return std::ranges::all_of(crowd, [&](const Member& member) {
            const Client* client = server.FindClient(member.peer->Port());
            return client && client->IsLoggedIn();
        });
    }

    void Until(const std::function<bool()>& isDone) {
        for (int polls = 0; polls < 2000 && !isDone(); ++polls)
            server.Poll(1ms);
    }

    std::unique_ptr<Peer> Registering(bool isLate = false) {
        auto peer = std::make_unique<Peer>(server.Port());
        if (!isLate)
            peer->Send(kRegistration);
        return peer;
    }

    /// Each as fast as the server lets it.
    void Act(Member& member) {
        const std::vector<CPacket> frames = member.peer->Receive();
        const bool isAnswered =
            std::ranges::any_of(frames, [](const CPacket& frame) { return frame.Id() == MT_AUTO_REGISTER; });
        switch (member.kind) {
        case Member::Kind::Registrar:
            if (std::exchange(member.isRegistrationDue, false))
                member.peer->Send(kRegistration);
            if (isAnswered || member.peer->IsClosed()) {
                member.peer = Registering(GetParam().isRegisteringLate);
                member.isRegistrationDue = GetParam().isRegisteringLate;
            }
            break;
        case Member::Kind::Squatter:
            for (CPacket frame : frames)
                if (frame.Id() == MT_AUTO_REGISTER && frame.ReadInt() == ResultCode::kAccepted)
                    member.peer->Send(LoginWith(frame));
            if (GetParam().isActing && !member.hasActed && IsLoggedIn(*member.peer)) {
                member.peer->Send(CPacket(MT_GET_ALL_MAIL).Frame());
                member.hasActed = true;
            }
            if (member.peer->IsClosed()) {
                member.peer = Registering();
                member.hasActed = false;
            }
            break;
        case Member::Kind::Lingerer:
            member.isRegistered |= isAnswered;
            if (member.peer->IsClosed()) {
                member.peer = Registering();
                member.isRegistered = false;
            } else if (member.isRegistered) {
                member.peer->Send(CPacket(MT_GET_ALL_MAIL).Frame());
            }
            break;
        case Member::Kind::Relogger:
            if (watched >= member.relogAt) {
                member.relogAt += member.relogEvery;
                member.next = std::make_unique<Peer>(server.Port());
                member.next->Send(Login(member.account));
                // Half of them close the old connection first.
                if (member.account % 2 == 0)
                    member.peer = std::move(member.next);
            }
            if (member.next && IsLoggedIn(*member.next))
                member.peer = std::move(member.next);
            break;
        case Member::Kind::Stranger:
            if (member.peer->IsClosed())
                member.peer = std::make_unique<Peer>(server.Port());
            break;
        }
    }

    static std::string LoginWith(CPacket& registration) {
        const int player = registration.ReadString(CCommon::MAX_USERNAME_LENGTH).toInt();
        return Login(player, registration.ReadString(CCommon::ISSUED_PASSWORD_LENGTH));
    }

    bool IsLoggedIn(const Peer& peer) const {
        const Client* client = server.FindClient(peer.Port());
        return client && client->IsLoggedIn();
    }

    void Step() {
        clock.Advance(kStep);
        watched += kStep;
        for (int polls = 0; polls < 3; ++polls)
            server.Poll(0ms);
        const bool isSecond = watched % 1s == TimeSpan{};
        for (Member& member : crowd) {
            Act(member);
            if (isSecond && member.kind != Member::Kind::Stranger)
                member.peer->Send(kHeartbeat);
        }
        for (int count = 0; count < GetParam().leavers; ++count)
            Peer(server.Port()).Send(kLeaversRegistration);
        for (std::optional<Probe>* slot : {&newcomer, &returning}) {
            if (!*slot)
                continue;
            Probe* probe = &**slot;
            for (CPacket frame : probe->peer.Receive())
                if (frame.Id() == MT_AUTO_REGISTER && frame.ReadInt() == ResultCode::kAccepted)
                    probe->peer.Send(LoginWith(frame));
            if (!probe->inAfter && IsLoggedIn(probe->peer)) {
                probe->inAfter = watched - probesCame;
                // As the game asks for its mail and its clan once in.
                probe->peer.Send(CPacket(MT_GET_ALL_MAIL).Frame());
            }
            if (isSecond)
                probe->peer.Send(kHeartbeat);
        }
    }

    std::vector<Member> crowd;
    TimeSpan watched{};
    TimeSpan probesCame{};
    int returningAccount = MakeAccount();
    std::optional<Probe> newcomer;
    std::optional<Probe> returning;
};

TEST_P(Crowds, LetANewcomerAndAReturningPlayerInWithinFiveSecondsAndKeepThemIn) {
    const CrowdRow& row = GetParam();
    Gather(row);
    // Long enough for every stranger's grace and every squatter's idle time to run out.
    while (watched < 8s)
        Step();
    newcomer.emplace(server.Port()).peer.Send(kRegistration);
    returning.emplace(server.Port()).peer.Send(Login(returningAccount));
    probesCame = watched;
    while (watched < probesCame + 10s)
        Step();
    for (const Probe* probe : {&*newcomer, &*returning}) {
        const char* who = probe == &*newcomer ? "newcomer" : "returning player";
        ASSERT_TRUE(probe->inAfter) << who;
        EXPECT_LE(*probe->inAfter, 5s) << who;
        EXPECT_TRUE(IsLoggedIn(probe->peer)) << who << " kept in";
    }
    // A crowd that registers gets an account a connection, and no more than the pace lets it.
    const int players = server.Rules().GetWorld().db.Int("SELECT count(*) FROM players");
    EXPECT_LE(players, row.squatters + row.reloggers + 2 + Door::kRegistrationsAtOnce +
                           static_cast<int>(watched / Door::kRegistrationGap));
    EXPECT_EQ(server.Rules().GetWorld().db.Int("SELECT count(*) FROM players WHERE name = 'Leaver'"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    AtTheDoor, Crowds,
    testing::Values(CrowdRow{.name = "registrars", .registrars = 20},
                    // As many as the door and the places hold, each before the newcomer.
                    CrowdRow{.name = "many_registrars", .registrars = 420},
                    CrowdRow{.name = "late_registrars", .registrars = 420, .isRegisteringLate = true},
                    CrowdRow{.name = "squatters", .squatters = 255},
                    CrowdRow{.name = "reloggers", .reloggers = 255},
                    CrowdRow{.name = "strangers", .strangers = 700},
                    CrowdRow{"all_at_once", 20, 120, 120, 700},
                    // Many more each second than the pace could serve, and than the door holds.
                    CrowdRow{.name = "leavers", .leavers = 40},
                    CrowdRow{"all_with_leavers", 20, 120, 120, 500, false, 40},
                    CrowdRow{.name = "acting_squatters", .squatters = 255, .isActing = true},
                    // Every place, and more of them in line at the door.
                    CrowdRow{.name = "lingerers", .lingerers = 400},
                    CrowdRow{.name = "lingerers_and_registrars", .registrars = 300, .lingerers = 255}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brivane
