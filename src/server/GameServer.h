#pragma once

#include "engine/Signal.h"
#include "server/requests/Request.h"
#include "server/world/InventedPlayers.h"

namespace brivane {

enum class Population { Invented, Empty };

/// The stand-in server's rules, with no sockets: packets come in, and frames are left in each `Session`.
class GameServer {
public:
    /// An account that has done nothing but register, log in and keep its profile is forgotten once it has
    /// been offline this long, so that accounts made and left cost nothing for long.
    static constexpr TimeSpan kUnplayedAccountLife = std::chrono::minutes{5};
    /// Unplayed accounts kept offline at most, the most recently online ones, so that a crowd that registers
    /// as fast as it is let holds no more than this whatever the pace.
    static constexpr int kMostUnplayedOffline = 20'000;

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
    void ForgetUnplayedAccounts();

    World world_;
    Outbox outbox_;
    ClanChatRoom chat_{world_, outbox_};
    InventedPlayers invented_{world_, chat_};
    Routes routes_;
    int week_ = 0;
    std::chrono::sys_seconds lastTick_;
};

} // namespace brivane
