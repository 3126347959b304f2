/*
 * Turns text sketches into level data and items back into text. Parse splits the sketch into words
 * and hands each one that is not a dot to ParseItem, which leaves the block letters to ParseKeys;
 * Draw goes the other way through DrawItem. Both directions share one letter table, and both turn
 * the rows over, because text starts at the top and the board counts y from the bottom.
 */
#include "support/BoardSketch.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace brivane::BoardSketch {
namespace {

/// Indexed by `ItemKey`.
constexpr std::string_view KEY_LETTERS = "_rvpboyg*";

// "#2" becomes a wooden box with level 2 and no keys. "@2rrbg" loses its first two characters, and
// the remaining "rrbg" supplies the keys. The level is a single character, read as its distance
// from '0'.
GridItemData ParseItem(std::string_view word, Cell cell) {
    GridItemData item{ItemType::JELLY, 0, cell, {}};
    if (word.size() >= 2 && (word[0] == '#' || word[0] == '@')) {
        item.ItemType = word[0] == '#' ? ItemType::WOODEN_BOX : ItemType::ICED_CONTAINER;
        item.ItemLevel = word[1] - '0';
        word.remove_prefix(2);
    }
    if (!word.empty()) {
        const BlockKeys keys = ParseKeys(word);
        item.SubItemKeys.assign(keys.begin(), keys.end());
    }
    return item;
}

std::string DrawItem(const GridItemData& item) {
    std::string word;
    if (item.ItemType != ItemType::JELLY)
        word = (item.ItemType == ItemType::WOODEN_BOX ? '#' : '@') + std::to_string(item.ItemLevel);
    for (const ItemKey key : item.SubItemKeys)
        word += KEY_LETTERS.at(static_cast<std::size_t>(key));
    return word;
}

} // namespace

BlockKeys ParseKeys(std::string_view word) {
    BlockKeys keys;
    if (word.size() != keys.size() || word.find_first_not_of(KEY_LETTERS) != std::string_view::npos)
        throw LevelError('"' + std::string(word) + "\" is not four key letters");
    // The position of a letter in the table is the value of its key, so "rrbg" gives 1, 1, 4, 7.
    // Reordering the table would change what the sketches mean.
    std::ranges::transform(word, keys.begin(),
                           [](char letter) { return static_cast<ItemKey>(KEY_LETTERS.find(letter)); });
    return keys;
}

DataLevel Parse(std::string_view sketch) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines{std::string(sketch)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        // Inserting at the front makes the last line of text row 0, which is y = 0 on the board.
        if (std::vector<std::string> row(std::istream_iterator<std::string>(words), {}); !row.empty())
            rows.insert(rows.begin(), std::move(row));
    }
    if (rows.empty() ||
        std::ranges::any_of(rows, [&](const auto& row) { return row.size() != rows[0].size(); }))
        throw LevelError("a sketch needs rows of equal length");

    DataLevel level;
    level.BoardSizeX = static_cast<int>(rows[0].size());
    level.BoardSizeY = static_cast<int>(rows.size());
    // Items come out column by column, each from the bottom up. With "#2 ." below ". rrbg", the
    // box at (0, 0) comes first and the block at (1, 1) second.
    for (int x = 0; x < level.BoardSizeX; ++x) {
        for (int y = 0; y < level.BoardSizeY; ++y) {
            if (rows[y][x] != ".")
                level.ItemDatas.push_back(ParseItem(rows[y][x], {x, y}));
        }
    }
    return level;
}

std::string Draw(const std::vector<GridItemData>& items, int boardSizeX, int boardSizeY) {
    std::string sketch;
    for (int y = boardSizeY - 1; y >= 0; --y) {
        for (int x = 0; x < boardSizeX; ++x) {
            // If two items claim the same cell, the first in the list is drawn.
            const auto item = std::ranges::find(items, Cell{x, y}, &GridItemData::GridPosition);
            sketch += item == items.end() ? "." : DrawItem(*item);
            sketch += x + 1 < boardSizeX ? ' ' : '\n';
        }
    }
    return sketch;
}

} // namespace brivane::BoardSketch
