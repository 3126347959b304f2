#include "server/LocalServer.h"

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
    }

    std::uint16_t Port() const { return port_; }
    void Send(const std::string& bytes) const {
        send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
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
};

const std::string kHeartbeat = CPacket(MT_HEART_BEAT).Frame();
const std::string kRegistration = CPacket(MT_AUTO_REGISTER)
                                      .WriteString({}, CCommon::MAX_USERNAME_LENGTH)
                                      .WriteString("Peer", CCommon::REAL_NAME_LENGTH)
                                      .WriteString({}, CCommon::COUNTRY_LENGTH)
                                      .WriteInt(0)
                                      .WriteInt(1000)
                                      .WriteInt(0)
                                      .WriteInt(0)
                                      .Frame();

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

    /// Registers, which logs in as well.
    Peer& LogIn(Peer& peer) {
        peer.Send(kRegistration);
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
    void Pass(int seconds, Peer* player = nullptr) {
        for (int second = 0; second < seconds; ++second) {
            clock.Advance(1s);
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

TEST_F(ServerLimits, ANewcomerToAFullServerTakesThePlaceOfTheOldestStrangerAndOnlyPlayersTurnItAway) {
    Peer& player = LogIn(Connect());
    std::vector<Peer*> strangers;
    for (std::size_t count = 1; count < LocalServer::kMaxClients; ++count) {
        strangers.push_back(&Connect());
        ASSERT_TRUE(IsHeld(*strangers.back()));
    }
    // Until the oldest stranger has been here a while, a newcomer waits.
    Peer& waiting = Connect();
    Pass(1);
    EXPECT_FALSE(IsHeld(waiting));
    EXPECT_TRUE(IsHeld(*strangers[0]));
    Pass(1);
    for (std::size_t newcomers = 0; newcomers < 2; ++newcomers) {
        Peer& newcomer = newcomers == 0 ? waiting : Connect();
        EXPECT_TRUE(IsHeld(newcomer));
        EXPECT_FALSE(IsHeld(*strangers[newcomers]));
        EXPECT_TRUE(strangers[newcomers]->HasEnded());
        EXPECT_TRUE(IsHeld(*strangers[newcomers + 1]));
        EXPECT_TRUE(Answers(LogIn(newcomer)));
    }
    EXPECT_TRUE(Answers(player));

    for (Peer* stranger : strangers | std::views::drop(2))
        LogIn(*stranger);
    Peer& late = Connect();
    EXPECT_FALSE(IsHeld(late));
    EXPECT_TRUE(late.HasEnded());
    EXPECT_TRUE(Answers(player));
}

TEST_F(ServerLimits, ANewcomerWhoLogsInGetsInAtOnceWhateverTheStrangersDoAndOnlyTheOthersWait) {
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

    // On the clock, all of it at once: none of the strangers has had its grace.
    for (int newcomers = 0; newcomers < 3; ++newcomers) {
        Peer& newcomer = peers.emplace_back(server.Port());
        // The game may send a request before its login.
        if (newcomers == 1)
            newcomer.Send(CPacket(MT_UPDATE_BATTLEPASS).WriteInt(0).Frame());
        EXPECT_TRUE(Answers(LogIn(newcomer)));
        EXPECT_FALSE(IsHeld(*strangers[newcomers]));
        EXPECT_TRUE(strangers[newcomers]->HasEnded());
    }
    EXPECT_FALSE(IsHeld(beating));
    EXPECT_TRUE(Answers(player));

    Pass(2);
    EXPECT_TRUE(IsHeld(peers.front()) || IsHeld(beating));
    EXPECT_TRUE(Answers(player));
    // Strangers at the door keep the rule of the ten seconds.
    Pass(8, &player);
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
    // Until someone has only beaten for a while, a newcomer is turned away.
    Peer& early = Connect();
    EXPECT_FALSE(IsHeld(early));
    EXPECT_TRUE(early.HasEnded());
    // The next ones wait with the system meanwhile, rather than be closed again and again, and are let in
    // in the order they came.
    Peer& next = peers.emplace_back(server.Port());
    next.Send(kRegistration);
    for (int polls = 0; polls < 20; ++polls)
        server.Poll(1ms);
    EXPECT_FALSE(IsHeld(next));
    Pass(5, &honest);
    EXPECT_TRUE(Answers(next));
    EXPECT_TRUE(squatters[0]->HasEnded());
    squatters.erase(squatters.begin());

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
    guesser.Send(CPacket(MT_LOGIN, std::string(184, '\0')).Frame());
    for (int polls = 0; polls < 20; ++polls)
        server.Poll(1ms);
    EXPECT_TRUE(guesser.HasEnded());
    EXPECT_TRUE(IsHeld(*squatters[3]));
    EXPECT_TRUE(Answers(honest));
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

class FewDescriptors : public ServerLimits {
protected:
    FewDescriptors() : ServerLimits(kDescriptors) {}

    static constexpr rlim_t kDescriptors = 700;
};

TEST_F(FewDescriptors, TheDoorLeavesHalfOfTheDescriptorsToTheRestOfTheProcess) {
    Peer& player = LogIn(Connect());
    while (peers.size() < LocalServer::kMaxClients)
        Connect();
    for (int count = 0; count < 200; ++count)
        peers.emplace_back(server.Port());
    for (int polls = 0; polls < 100; ++polls)
        server.Poll(1ms);
    EXPECT_EQ(server.Waiting(), kDescriptors / 2 - LocalServer::kMaxClients);
    EXPECT_TRUE(Answers(player));
    // The rest wait with the system for their turn at the door.
    Pass(2);
    EXPECT_EQ(server.Waiting(), kDescriptors / 2 - LocalServer::kMaxClients);
    EXPECT_TRUE(Answers(player));
}

} // namespace
} // namespace brivane
