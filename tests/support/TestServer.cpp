/*
 * Keeps games and servers in step within one process. Test servers register by port;
 * ExchangePackets looks up the port in the game's options, or wraps the built-in server, and polls
 * until the byte counts at both ends of the link agree. Settle and LogIn build on this: they step
 * the game until an exchange leaves no packets waiting in its socket.
 */
#include "support/TestServer.h"

#include "app/BuiltInServer.h"
#include "framework/user/UserController.h"
#include "net/NetModule.h"
#include "server/LocalServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace brivane {

namespace {

using namespace std::chrono_literals;

/// By port.
std::map<std::uint16_t, PolledServer*> testServers;

// What each end has sent must equal what the other has received. If the game has sent 120 bytes
// and the server has read 100, this stays false until the last 20 are read. Output the server
// still holds also makes it false, because equal counts alone would not show it.
bool HasClientAllArrived(const LocalServer& server, std::uint16_t port, std::size_t bytesSent,
                         std::size_t bytesReceived) {
    const Client* client = server.FindClient(port);
    return client && !client->HasOutput() && client->BytesReceived() == bytesSent &&
           client->BytesSent() == bytesReceived;
}

/// The game's own.
class BuiltIn : public PolledServer {
public:
    explicit BuiltIn(LocalServer& server) : server_(server) {}
    void Serve(GameHarness&) override {}
    void Poll(std::chrono::milliseconds patience) override { server_.Poll(patience); }
    bool HasAllArrived(std::uint16_t port, std::size_t bytesSent, std::size_t bytesReceived) const override {
        return HasClientAllArrived(server_, port, bytesSent, bytesReceived);
    }
    std::vector<CPacket> Requests(int) const override { return {}; }
    int CountedWins(int) override { return 0; }

private:
    LocalServer& server_;
};

// Without an open link, or with a frozen server, there are no two counts to compare, so the wait
// lasts only until the connection attempt has ended, whether it succeeded or not.
bool HasAllArrived(const Connection::Status& link, const PolledServer* server) {
    if (link.state != Connection::State::Open || !server)
        return link.state != Connection::State::Connecting;
    return server->HasAllArrived(link.localPort, link.bytesSent, link.bytesReceived);
}

/// A null server is a frozen one, to which the system still accepts connections.
void Exchange(NetModule& net, PolledServer* server) {
    const QDeadlineTimer deadline(60s);
    // The first round polls without waiting, so a link with nothing in transit costs no delay.
    // Later rounds allow the sockets up to 1 ms each.
    for (auto patience = 0ms; !deadline.hasExpired(); patience = 1ms) {
        // The country lookup needs Qt's event loop, so events are processed for it, and the
        // exchange cannot end while it is under way. A frozen server would not answer it, so then
        // it is not waited for.
        const bool isLookingUp = server && net.country.IsUnderWay();
        if (isLookingUp)
            QCoreApplication::processEvents();
        if (server)
            server->Poll(patience);
        else
            std::this_thread::yield();
        if (!isLookingUp && HasAllArrived(net.socket.GetStatus(), server))
            return;
    }
    throw std::runtime_error("The game and its server never caught up with each other.");
}

// The exchange has to come first: only when the bytes have arrived does an empty queue mean that
// there is nothing left to handle.
bool IsQuiet(GameHarness& game) {
    ExchangePackets(game.GetGame(), game.options);
    return game.GetGame().Net().socket.GetStatus().packetsWaiting == 0;
}

} // namespace

// Without this, ExchangePackets could follow a pointer to a destroyed server.
PolledServer::~PolledServer() {
    testServers.erase(port_);
}

void PolledServer::Register(std::uint16_t port) {
    port_ = port;
    testServers[port] = this;
}

TestServer::TestServer(GameHarness& game, Population population)
    : clock_(game.clock), population_(population) {
    // Port 0 lets the system choose a free port, and Register and Serve both need the number it
    // chose.
    Start(0);
    Register(server_->Port());
    Serve(game);
}

TestServer::~TestServer() = default;

void TestServer::Poll(std::chrono::milliseconds patience) {
    server_->Poll(patience);
}

bool TestServer::HasAllArrived(std::uint16_t port, std::size_t bytesSent, std::size_t bytesReceived) const {
    return HasClientAllArrived(*server_, port, bytesSent, bytesReceived);
}

int TestServer::CountedWins(int player) {
    constexpr int kPointsPerWin = 10;
    // Wins are worked out from the player's stars: 30 stars give 30 / 10 = 3 wins.
    return GetWorld().db.Int("SELECT stars FROM players WHERE id = ?", {player}) / kPointsPerWin;
}

void TestServer::Start(std::uint16_t port) {
    // The old server must go before emplace deletes the folder it was given and before a new one
    // takes the same port. The list of requests is kept, so Requests still returns those received
    // before a Wipe.
    server_.reset();
    server_ = std::make_unique<LocalServer>(folder_.emplace().path(), port, clock_, population_);
    server_->Rules().Received.Connect(requests_,
                                      [this](const CPacket& packet) { requests_->push_back(packet); });
}

void TestServer::Serve(GameHarness& game) {
    game.options.server = {"127.0.0.1", server_->Port()};
    game.options.geoLocationUrl = server_->CountryUrl().toString();
    games_.push_back(&game);
}

void TestServer::Step(double seconds) {
    // The time is rounded to whole frames. The games take turns within each frame, so none gets
    // more than one frame ahead of another.
    for (long frames = std::lround(seconds / GameHarness::kFrame); frames > 0; --frames)
        for (GameHarness* game : games_)
            game->StepFrame();
}

void TestServer::Settle() {
    // The check stops at the first busy game, so those after it may get no exchange until a later
    // call.
    const auto areQuiet = [this] {
        return std::ranges::all_of(games_, [](GameHarness* game) { return IsQuiet(*game); });
    };
    // Twice, because the last game's requests may have left something for the first.
    while (!areQuiet() || !areQuiet())
        Step(GameHarness::kFrame);
}

World& TestServer::GetWorld() {
    return server_->Rules().GetWorld();
}

ClanChatRoom& TestServer::Chat() {
    return server_->Rules().Chat();
}

std::vector<CPacket> TestServer::Requests(int messageId) const {
    std::vector<CPacket> found;
    std::ranges::copy_if(*requests_, std::back_inserter(found),
                         [&](const CPacket& packet) { return packet.Id() == messageId; });
    return found;
}

void TestServer::Wipe() {
    // The port is read before Start destroys the server that holds it.
    Start(server_->Port());
}

int LogIn(GameHarness& game) {
    if (!game.IsRunning())
        game.LaunchAtLevel(GameGlobalConfig::LOGIN_UNLOCK_LEVEL);
    const UserController& user = game.GetServices().user;
    EXPECT_TRUE(game.StepUntil([&] { return user.IsLoggedIn(); }));
    Settle(game);
    return user.UserId().toInt();
}

void Settle(GameHarness& game) {
    // Won levels go to a server that may count them twice only in the frame after the save marks them sent.
    game.StepFrame();
    EXPECT_TRUE(game.StepUntil([&] { return IsQuiet(game); }));
}

void ExchangePackets(Game& game, const GameOptions& options) {
    // A built-in server with its own thread is left to that thread, and a port that no test server
    // has registered is passed over.
    if (!options.server) {
        if (LocalServer* server = game.GetBuiltInServer()->Get(); server && !options.useServerThread) {
            BuiltIn builtIn(*server);
            Exchange(game.Net(), &builtIn);
        }
    } else if (const auto entry = testServers.find(options.server->port); entry != testServers.end()) {
        Exchange(game.Net(), entry->second->isFrozen ? nullptr : entry->second);
    }
}

} // namespace brivane
