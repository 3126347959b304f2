#pragma once

#include "server/world/Outbox.h"
#include "server/world/World.h"

namespace brivane {

/// The clans' chats and the help calls in them, for real and invented players alike.
class ClanChatRoom {
public:
    /// How long a call stays open, and how long its sender waits for the next.
    static constexpr std::chrono::hours kHelpCallLifetime{6};

    ClanChatRoom(World& world, Outbox& outbox) : world_(world), outbox_(outbox) {}

    /// Oldest first.
    std::vector<ClanChat> History(int clan) { return Select(clan, 0); }
    /// The sender must be in a clan.
    void Say(int sender, const QString& message) { Post(sender, message, false); }
    void CallForHelp(int sender);
    void CloseOldCalls();

    /// Not for one's own call, another clan's, a full one or one already answered.
    bool MayHelp(int helper, int call);
    void Help(int helper, int call);
    /// The hearts that the player has been given and has not collected.
    std::vector<ClanUserHelp> WaitingHelp(int player);
    /// The result code of the wire: 1 taken, 0 taken before, -1 expired, -2 unknown.
    int TakeHelp(int player, int help);

private:
    void Post(int sender, const QString& message, bool isHelpCall);
    /// Message 0 stands for all of them.
    std::vector<ClanChat> Select(int clan, int message);
    void Broadcast(int clan, const CPacket& packet);

    World& world_;
    Outbox& outbox_;
};

} // namespace brivane
