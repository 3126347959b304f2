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
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtCriticalMsg)
                std::abort();
            isDropped |= message.startsWith("Request dropped");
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

    /// Whatever a request can change, in one text.
    QString Fingerprint() {
        return *server.GetWorld().db.First(
            "SELECT (SELECT group_concat(quote(name) || quote(country) || quote(level) || quote(avatar) || "
            "quote(border) || quote(clan) || quote(stars) || quote(coins) || quote(has_pass) || "
            "quote(title)) "
            "FROM players) || (SELECT group_concat(quote(name) || quote(description) || quote(leader)) FROM "
            "clans) || (SELECT count(*) || total(is_claimed) FROM mails) || (SELECT count(*) FROM chat) || "
            "(SELECT count(*) || total(is_taken) FROM helps) || (SELECT count(*) FROM claims) || "
            "(SELECT total(points) FROM tournament_points) || (SELECT total(points) FROM clan_points)",
            {}, &Database::Row::Text);
    }

    static inline bool isDropped = false;
    ManualWallClock clock;
    GameServer server{":memory:", clock, Population::Empty};
    std::array<int, 3> players{};
};

std::size_t Unsent(const std::vector<std::shared_ptr<Session>>& sessions) {
    std::size_t bytes = 0;
    for (const auto& session : sessions)
        bytes += session->output.size();
    return bytes;
}

} // namespace

/// A few requests, each from one of the players or a stranger, with jumps in time. All is undone afterwards.
/// A request dropped as unreadable must leave everything as it was.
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
        CPacket request(id, input.ConsumeRandomLengthString(CCommon::MAX_BODY_LENGTH));
        // What the time calls for comes first, so that it is not taken for the request's doing.
        scene.server.Tick();
        const QString before = scene.Fingerprint();
        const std::size_t unsent = Unsent(sessions);
        Scene::isDropped = false;
        scene.server.Receive(session, std::move(request));
        // A request that is not whole changes nothing and is not answered.
        if (Scene::isDropped && (scene.Fingerprint() != before || Unsent(sessions) != unsent))
            std::abort();
    }

    scene.server.GetWorld().db.Run("ROLLBACK");
    scene.clock.Advance(start - scene.clock.UtcNow());
    return 0;
}
