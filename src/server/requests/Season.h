#pragma once

#include "net/records/PlayerRecords.h"
#include "server/world/Outbox.h"
#include "server/world/World.h"

namespace brivane {

/// The running season of the players' tournament, as one player stands in it.
TournamentInfo SeasonOf(World& world, int player);
/// Enters the player into the running season, and tells of it and of any reward that an earlier one owes.
void AnnounceSeason(World& world, Outbox& outbox, int player);
CPacket SeasonPacket(const TournamentInfo& season);
/// Counted from 1; 0 for a player who scored nothing that week.
int PlaceInSeason(World& world, int player, int week);

} // namespace brivane
