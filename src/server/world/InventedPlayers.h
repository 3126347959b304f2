#pragma once

#include "server/world/ClanChatRoom.h"

namespace brivane {

/// The company that a lone player finds on the server. They are the same in every new world.
class InventedPlayers {
public:
    InventedPlayers(World& world, ClanChatRoom& chat) : world_(world), chat_(chat) {}

    /// Adds them, with their clans and past seasons, to a world that has no players yet.
    void Seed();
    /// Gives them their points for the week, unless they have them.
    void PlayWeek();
    /// Those in the player's clan answer the player's help call, one by one, and post their own.
    void KeepCompany(int player);

private:
    void SeedClans(const std::vector<int>& players);
    void PlayTournament(int week);

    World& world_;
    ClanChatRoom& chat_;
};

} // namespace brivane
