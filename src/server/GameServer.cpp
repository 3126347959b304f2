#include "server/GameServer.h"

#include "server/requests/Season.h"

#include <unordered_set>

namespace brivane {

namespace {

Q_LOGGING_CATEGORY(serverLog, "brivane.server")

/// What a game sends by itself, to get in, keep its profile and look around, which does not make an account
/// one that has played: a crowd can send all of it as cheaply as a game.
bool IsNoDeed(int messageId) {
    static const std::unordered_set<int> kNoDeeds{MT_AUTO_REGISTER,
                                                  MT_LOGIN,
                                                  MT_UPDATE_PROFILE,
                                                  MT_RENAME,
                                                  REPLACE_AVATAR,
                                                  MT_UPDATE_BATTLEPASS,
                                                  MT_UPDATE_COLLECTION_TITLE,
                                                  MT_RECOUNTRY,
                                                  MT_GET_INFO_PROFILE_USER,
                                                  MT_REQUEST_TEST,
                                                  MT_GET_ALL_MAIL,
                                                  MT_GET_ALL_CLAN,
                                                  MT_SEARCH_CLAN_BY_NAMECLAN,
                                                  MT_GET_LIST_TOP_CLAN,
                                                  MT_GET_CLAN_BY_ID2,
                                                  MT_CHECK_USER_CLAN,
                                                  MT_GET_MY_CLAN,
                                                  MT_GET_RANK_SCORE,
                                                  MT_GET_RANK_TOURNAMENT,
                                                  MT_HISTORY_TOURNAMENT2};
    return kNoDeeds.contains(messageId);
}

/// Forgotten in each second at most, more than can be registered in one.
constexpr int kForgottenAtOnce = 2000;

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
    const bool isDone = Transact([&] {
        route->second({world_, chat_, outbox_, session, packet});
        if (!IsNoDeed(packet.Id()))
            world_.MarkPlayed(session.player);
    });
    if (!isDone)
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
        ForgetUnplayedAccounts();
        for (const int player : outbox_.PlayersOnline()) {
            if (week != week_)
                AnnounceSeason(world_, outbox_, player);
            invented_.KeepCompany(player);
        }
    });
    if (isDone)
        week_ = week;
}

void GameServer::ForgetUnplayedAccounts() {
    // Those online are seen now, however long ago they logged in.
    const UtcTime now = world_.Now();
    for (const int player : outbox_.PlayersOnline())
        world_.SeeUnplayed(player);
    const std::vector<int> old = world_.UnplayedSince(now - kUnplayedAccountLife, kForgottenAtOnce);
    for (const int player : old)
        world_.ForgetPlayer(player);
    // However fast a crowd registers, the unplayed accounts that are offline stay few.
    for (const int player :
         world_.UnplayedBeyond(kMostUnplayedOffline, now, kForgottenAtOnce - static_cast<int>(old.size())))
        world_.ForgetPlayer(player);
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
