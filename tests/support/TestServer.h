#pragma once

#include "server/GameServer.h"
#include "support/GameHarness.h"

namespace brivane {

class LocalServer;

/// A stand-in server that games reach over real sockets, as with --server. It has no thread: it runs at the
/// end of each of their frames, so a test goes the same way every time.
class TestServer {
public:
    /// Serves `game`, which must not be running yet, and keeps time by its clock.
    explicit TestServer(GameHarness& game, Population population = Population::Invented);
    ~TestServer();

    /// One more game, before its launch. It must outlive any call of `Step` or `Settle`.
    void Serve(GameHarness& game);
    /// Steps every game, frame by frame.
    void Step(double seconds);
    /// Steps every game until none has anything left to send or handle.
    void Settle();

    World& GetWorld();
    /// What is posted here reaches the games by the server's next second.
    ClanChatRoom& Chat();
    /// The requests with that id so far.
    std::vector<CPacket> Requests(int messageId) const;
    /// Drops every connection and starts again, on the same port, with a new world.
    void Wipe();

    /// While set, the server reads and answers nothing.
    bool isFrozen = false;

private:
    friend void ExchangePackets(Game& game, const GameOptions& options);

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
