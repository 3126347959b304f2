#include "server/GameServer.h"

#include "server/requests/Season.h"

namespace brivane {

namespace {

Q_LOGGING_CATEGORY(serverLog, "brivane.server")

} // namespace

GameServer::GameServer(const QString& databasePath, const WallClock& clock, Population population)
    : world_(databasePath, clock) {
    for (Routes family : {AccountRoutes(), ClanRoutes(), ClanChatRoutes(), ClanEventRoutes(),
                          LeaderboardRoutes(), MailRoutes()})
        routes_.merge(family);
    if (population == Population::Invented)
        world_.db.Transact([this] { invented_.Seed(); });
    Tick();
}

void GameServer::Receive(Session& session, CPacket packet) {
    Received(packet);
    if (packet.Id() == MT_HEART_BEAT) {
        session.output += CPacket(MT_HEART_BEAT).Frame();
        return;
    }
    const auto route = routes_.find(packet.Id());
    const bool needsLogin = packet.Id() != MT_AUTO_REGISTER && packet.Id() != MT_LOGIN;
    if (route == routes_.end() || session.isEnding || (needsLogin && session.player == 0))
        return;

    // A field that is not there is never taken for a zero.
    packet.RequireEveryField();
    // A new week has to begin before anyone scores in it.
    Tick();
    const int player = session.player;
    if (!Transact([&] { route->second({world_, chat_, outbox_, session, packet, newAccounts_}); }))
        session.player = player;
}

void GameServer::Tick() {
    const auto now = std::chrono::floor<std::chrono::seconds>(world_.Now());
    if (std::exchange(lastTick_, now) == now)
        return;
    const int week = world_.ThisWeek().number;
    const bool isDone = Transact([&] {
        if (week != week_)
            invented_.PlayWeek();
        chat_.CloseOldCalls();
        for (const int player : outbox_.PlayersOnline()) {
            if (week != week_)
                AnnounceSeason(world_, outbox_, player);
            invented_.KeepCompany(player);
        }
    });
    if (isDone)
        week_ = week;
}

bool GameServer::Transact(const std::function<void()>& change) {
    try {
        world_.db.Transact(change);
        outbox_.Deliver();
        return true;
    } catch (const MalformedPacket& error) {
        qCWarning(serverLog, "Request dropped: %s", error.what());
    } catch (const std::exception& error) {
        qCCritical(serverLog, "%s", error.what());
    }
    outbox_.Discard();
    return false;
}

} // namespace brivane
