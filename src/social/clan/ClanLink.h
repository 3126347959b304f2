#pragma once

namespace brivane {

struct Services;

/// Whether a clan request can reach the server now. If not, the player is told, and the caller sends nothing
/// and waits for no answer, keeping whatever was typed.
bool ReachesServer(Services& services);

} // namespace brivane
