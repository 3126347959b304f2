/*
 * Defines the board's basic enums and converts them to and from the text in level files. Each enum
 * that can be read or written has a table of names indexed by value, and both `NameOf` and
 * `ParseBoardEnum` work from that table alone.
 */
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace brivane {

// The order of these values is the order of the names below; change both together.
enum class ItemType { NONE, JELLY, ICED_CONTAINER, WOODEN_BOX };
enum class ObjectiveType { NONE, JELLY, ICED_CONTAINER, WOODEN_BOX, CANDY };
enum class LevelType { NORMAL, HARD, SUPER_HARD };

/// The outline of one piece.
enum class ShapeType { Horizontal, Vertical, Full, OneQuarter, Unknown };

/// How a new block is divided among colours.
enum class ShapeSplitType { Full, Ver, Hor, Hor_Down_Ver, Hor_Up_Ver, Ver_Left_Hor, Ver_Right_Hor, Ver_Hor };

/// The names that level files use, indexed by value.
template <typename Enum>
inline constexpr std::array<std::string_view, 0> BOARD_ENUM_NAMES{};
template <>
inline constexpr auto BOARD_ENUM_NAMES<ItemType> =
    std::to_array<std::string_view>({"NONE", "JELLY", "ICED_CONTAINER", "WOODEN_BOX"});
template <>
inline constexpr auto BOARD_ENUM_NAMES<ObjectiveType> =
    std::to_array<std::string_view>({"NONE", "JELLY", "ICED_CONTAINER", "WOODEN_BOX", "CANDY"});
template <>
inline constexpr auto BOARD_ENUM_NAMES<LevelType> = std::to_array<std::string_view>({"NORMAL", "HARD",
                                                                                     "SUPER_HARD"});
template <>
inline constexpr auto BOARD_ENUM_NAMES<ShapeSplitType> = std::to_array<std::string_view>(
    {"Full", "Ver", "Hor", "Hor_Down_Ver", "Hor_Up_Ver", "Ver_Left_Hor", "Ver_Right_Hor", "Ver_Hor"});

// An enum without a table of its own, such as `ShapeType`, gets the empty one and is refused at
// compile time.
template <typename Enum>
concept BoardEnum = (!BOARD_ENUM_NAMES<Enum>.empty());

template <BoardEnum Enum>
constexpr std::string_view NameOf(Enum value) {
    // `at` throws `std::out_of_range` for a value beyond the table.
    return BOARD_ENUM_NAMES<Enum>.at(static_cast<std::size_t>(value));
}

/// Reads a value from its name or its number.
template <BoardEnum Enum>
constexpr std::optional<Enum> ParseBoardEnum(std::string_view text) {
    for (std::size_t i = 0; i < BOARD_ENUM_NAMES<Enum>.size(); ++i) {
        // Only a single digit counts as a number: for `ObjectiveType`, "4" gives `CANDY`, while
        // "04" and "5" give nothing.
        const bool isNumber = text.size() == 1 && text[0] == static_cast<char>('0' + i);
        if (isNumber || text == BOARD_ENUM_NAMES<Enum>[i])
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace brivane
