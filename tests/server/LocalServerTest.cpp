#include "server/LocalServer.h"

#include "support/LogCapture.h"
#include "support/ManualWallClock.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <poll.h>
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

    /// Waits for the next byte, or for the end of the connection.
    bool HasEnded() const {
        pollfd readable{socket_.Get(), POLLIN};
        char byte = 0;
        return poll(&readable, 1, 10'000) == 1 && recv(socket_.Get(), &byte, 1, 0) == 0;
    }

private:
    SocketHandle socket_{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    std::uint16_t port_ = 0;
};

const std::string kHeartbeat = CPacket(MT_HEART_BEAT).Frame();

/// The server without its thread, on a clock that moves only when told.
class ServerLimits : public testing::Test {
protected:
    Peer& Connect() {
        Peer& peer = peers.emplace_back(server.Port());
        for (int polls = 0; polls < 100 && !IsHeld(peer); ++polls)
            server.Poll(1ms);
        return peer;
    }

    bool IsHeld(const Peer& peer) const { return server.FindClient(peer.Port()) != nullptr; }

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
    LocalServer server{folder.path(), 0, clock, Population::Empty};
    std::list<Peer> peers;
};

TEST_F(ServerLimits, APeerWithNoWholeFrameForThirtySecondsIsClosedWhateverItSentOfOne) {
    Peer& player = Connect();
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
        quiet.push_back(&Connect());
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

TEST_F(ServerLimits, AFullServerTurnsNewcomersAwayAndServesTheRestUntilThePlacesFreeUp) {
    Peer& player = Connect();
    for (std::size_t count = 1; count < LocalServer::kMaxClients; ++count)
        ASSERT_TRUE(IsHeld(Connect()));
    Peer& newcomer = Connect();
    EXPECT_FALSE(IsHeld(newcomer));
    EXPECT_TRUE(newcomer.HasEnded());
    EXPECT_TRUE(Answers(player));

    Pass(30, &player);
    EXPECT_EQ(std::ranges::count_if(peers, [this](const Peer& peer) { return IsHeld(peer); }), 1);
    Peer& later = Connect();
    EXPECT_TRUE(Answers(later));
    EXPECT_TRUE(Answers(player));
}

} // namespace
} // namespace brivane
