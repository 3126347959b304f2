#pragma once

#include "server/GameServer.h"
#include "support/GameHarness.h"

namespace brivane {

class LocalServer;

/// A server that games reach over real sockets, as with --server. It has no thread: it runs at the end of
/// each of their frames, so a test goes the same way every time.
class PolledServer {
public:
    virtual ~PolledServer();

    /// One more game, before its launch.
    virtual void Serve(GameHarness& game) = 0;
    /// Serves whatever is ready, waiting at most `patience` for something to be.
    virtual void Poll(std::chrono::milliseconds patience) = 0;
    /// Whether all that was sent either way on the link from `port`, at the game's end, has arrived.
    virtual bool HasAllArrived(std::uint16_t port, std::size_t bytesSent,
                               std::size_t bytesReceived) const = 0;
    /// The requests with that id so far.
    virtual std::vector<CPacket> Requests(int messageId) const = 0;
    /// How many won levels the server has counted for the player.
    virtual int CountedWins(int player) = 0;

    /// While set, the server reads and answers nothing.
    bool isFrozen = false;

protected:
    /// Makes the games that use `port` run this server.
    void Register(std::uint16_t port);

private:
    std::uint16_t port_ = 0;
};

/// Our own stand-in server, with its whole world.
class TestServer : public PolledServer {
public:
    /// Serves `game`, which must not be running yet, and keeps time by its clock.
    explicit TestServer(GameHarness& game, Population population = Population::Invented);
    ~TestServer() override;

    /// It must outlive any call of `Step` or `Settle`.
    void Serve(GameHarness& game) override;
    /// Steps every game, frame by frame.
    void Step(double seconds);
    /// Steps every game until none has anything left to send or handle.
    void Settle();

    World& GetWorld();
    /// What is posted here reaches the games by the server's next second.
    ClanChatRoom& Chat();
    std::vector<CPacket> Requests(int messageId) const override;
    int CountedWins(int player) override;
    /// Drops every connection and starts again, on the same port, with a new world.
    void Wipe();

    void Poll(std::chrono::milliseconds patience) override;
    bool HasAllArrived(std::uint16_t port, std::size_t bytesSent, std::size_t bytesReceived) const override;

private:
    void Start(std::uint16_t port);

    const WallClock& clock_;
    Population population_;
    std::optional<QTemporaryDir> folder_;
    std::unique_ptr<LocalServer> server_;
    std::vector<GameHarness*> games_;
    std::shared_ptr<std::vector<CPacket>> requests_ = std::make_shared<std::vector<CPacket>>();
};

/// Launches at level 1000 unless the game is running, and steps until it is logged in and has handled every
/// answer. Returns the player's number on the server.
int LogIn(GameHarness& game);
/// Steps until the game has nothing left to send or handle.
void Settle(GameHarness& game);

/// The end of the harness's frame: runs the game's built-in server or `TestServer` until all that either side
/// has sent has arrived. So the manual clock never outruns the sockets.
void ExchangePackets(Game& game, const GameOptions& options);

} // namespace brivane
