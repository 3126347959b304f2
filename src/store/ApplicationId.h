#pragma once

namespace brivane {

/// The game's name in the store. Its own product ids begin with this and a dot.
inline constexpr auto kApplicationId = "zerlit.game.bri.vane";

} // namespace brivane
