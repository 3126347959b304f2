#pragma once

#include <string_view>

namespace brivane::BrivaneConstant {

/// The side of a jelly block, in quarter cells.
inline constexpr int BOARD_CELL_SIZE = 2;
/// A level with more columns or rows than this is taken for a damaged file.
inline constexpr int MAX_BOARD_SIZE = 64;

// Seconds of game time.
inline constexpr float ITEM_SHIFT_DOWN_DURATION_PER_UNIT = 0.05f;
inline constexpr float ITEM_COLLAPSE_DURATION = 0.3f;
inline constexpr float ITEM_SHOW_UP_DURATION = 0.25f;
inline constexpr float ITEM_SHIFT_DOWN_OSCILLATION_DURATION = 0.2f;

inline constexpr std::string_view LEVEL_FOLDER_PATH = "DataLevels";
inline constexpr int MAX_LEVEL = 199;
inline constexpr int MAX_DICE_FILL = 100;
inline constexpr int START_BOOSTER_PROPELLER_INSTANCE_QUANTITY = 3;
inline constexpr int START_BOOSTER_LIGHT_BALL_EFFECT_QUANTITY = 6;

inline constexpr std::string_view LAYER_HIGHLIGHT_OPAQUE = "HighlightOpaque";
inline constexpr std::string_view LAYER_HIGHLIGHT_TRANSPARENT = "HighlightTransparent";
inline constexpr std::string_view LAYER_DEFAULT = "Default";

} // namespace brivane::BrivaneConstant
