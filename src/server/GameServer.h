#pragma once

#include "engine/Signal.h"
#include "server/requests/Request.h"
#include "server/world/InventedPlayers.h"

namespace brivane {

enum class Population { Invented, Empty };

/// The stand-in server's rules, with no sockets: packets come in, and frames are left in each `Session`.
class GameServer {
public:
    /// A game registers once in its life, so this many at once, and one more each `kNewAccountEvery`, leave
    /// room for every place to fill with new players while keeping a crowd from making accounts without end.
    static constexpr int kNewAccountsAtOnce = 320;
    static constexpr TimeSpan kNewAccountEvery = std::chrono::minutes{1};

    /// `population` is who a new database starts with. Throws `StorageError`.
    GameServer(const QString& databasePath, const WallClock& clock,
               Population population = Population::Invented);

    std::shared_ptr<Session> OpenSession() { return outbox_.OpenSession(); }
    /// A request is carried out whole, or dropped with nothing changed.
    void Receive(Session& session, CPacket packet);
    /// Does whatever the passing of time calls for.
    void Tick();

    World& GetWorld() { return world_; }
    ClanChatRoom& Chat() { return chat_; }

    Signal<const CPacket&> Received;

private:
    bool Transact(const std::function<void()>& change);

    World world_;
    Outbox outbox_;
    ClanChatRoom chat_{world_, outbox_};
    InventedPlayers invented_{world_, chat_};
    Routes routes_;
    Allowance newAccounts_{kNewAccountsAtOnce, kNewAccountEvery};
    int week_ = 0;
    std::chrono::sys_seconds lastTick_;
};

} // namespace brivane
