#include "MessageIds.h"
#include "server/GameServer.h"
#include "support/ManualWallClock.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace brivane;

namespace {

constexpr int kMaxRequests = 4;

/// A clan with a leader, a member and an invented mate who has asked for help, and a player outside it.
struct Scene {
    Scene() {
        // An error is the server's own fault: bad SQL, or an answer too long for its frame.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type == QtCriticalMsg)
                std::abort();
        });
        World& world = server.GetWorld();
        for (int& player : players)
            player = world.AddPlayer({.name = "Player", .passwordHash = "none"});
        const int clan = world.AddClan(players[0], {.name = "Clan"});
        const int mate = world.AddPlayer({.name = "Mate"});
        world.JoinClan(players[1], clan);
        world.JoinClan(mate, clan);
        world.AddClanPoints(players[0], 150);
        world.SendMail(players[0], {"Title", "Content", "0-1-0"});
        server.Chat().CallForHelp(mate);
    }

    ManualWallClock clock;
    GameServer server{":memory:", clock, Population::Empty};
    std::array<int, 3> players{};
};

} // namespace

/// A few requests, each from one of the players or a stranger, with jumps in time. All is undone afterwards.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Scene scene;
    std::vector sessions{scene.server.OpenSession()};
    for (const int player : scene.players)
        sessions.emplace_back(scene.server.OpenSession())->player = player;
    const UtcTime start = scene.clock.UtcNow();
    scene.server.GetWorld().db.Run("BEGIN");

    FuzzedDataProvider input(data, size);
    for (int i = 0; i < kMaxRequests && input.remaining_bytes() > 0; ++i) {
        const int id = MessageIdFor(input.ConsumeIntegral<std::uint8_t>());
        Session& session = *sessions[input.ConsumeIntegralInRange<std::size_t>(0, sessions.size() - 1)];
        if (id == MT_HEART_BEAT)
            scene.clock.Advance(std::chrono::hours{input.ConsumeIntegral<std::uint8_t>()});
        scene.server.Receive(session, CPacket(id, input.ConsumeRandomLengthString(CCommon::MAX_BODY_LENGTH)));
    }

    scene.server.GetWorld().db.Run("ROLLBACK");
    scene.clock.Advance(start - scene.clock.UtcNow());
    return 0;
}
