/*
 * Places a level's items tile by tile and picks colours for those that hold blocks. ChooseKeys
 * first tries the mirror image of the block across the board, then random deals, and
 * TouchesOwnColor checks both against the items already in the level. The order of the tiles
 * therefore matters, and a failure leaves the items placed so far in the level.
 */
#include "levels/design/BoardPainter.h"

#include "board/generator/ItemGenerator.h"

namespace brivane {
namespace {

constexpr int TRIES_PER_BLOCK = 200;

// Empty for a cell without an item, so callers can ask about cells beyond the board's edge.
std::optional<BlockKeys> KeysAt(const DataLevel& level, Cell cell) {
    const auto item = std::ranges::find(level.ItemDatas, cell, &GridItemData::GridPosition);
    return item == level.ItemDatas.end() ? std::nullopt : item->GetBlockKeys();
}

bool HasCandy(const BlockKeys& keys) {
    return std::ranges::find(keys, ItemKey::CANDY) != keys.end();
}

/// Tiles come in scan order, so only the blocks to the left and below are there yet.
bool TouchesOwnColor(const DataLevel& level, Cell cell, const BlockKeys& keys) {
    const auto same = [](ItemKey a, ItemKey b) { return a == b && a != ItemKey::CANDY; };
    const auto left = KeysAt(level, cell + Direction::Left);
    const auto below = KeysAt(level, cell + Direction::Down);
    // Keys 0 and 1 are the lower pair and 2 and 3 the upper, left before right, so the left
    // block's 1 and 3 face this one's 0 and 2.
    return (left && (same((*left)[1], keys[0]) || same((*left)[3], keys[2]))) ||
           (below && (same((*below)[2], keys[0]) || same((*below)[3], keys[1])));
}

std::optional<BlockKeys> ChooseKeys(const DataLevel& level, Cell cell, bool wantsCandy, ItemGenerator& dealer,
                                    Random& random) {
    // On a board 7 wide, x = 5 looks at x = 1. In the left half and the middle column the twin is
    // not placed yet, so the random deals decide.
    if (const auto twin = KeysAt(level, {level.BoardSizeX - 1 - cell.x, cell.y})) {
        const BlockKeys mirrored{(*twin)[1], (*twin)[0], (*twin)[3], (*twin)[2]};
        if (HasCandy(mirrored) == wantsCandy && !TouchesOwnColor(level, cell, mirrored))
            return mirrored;
    }
    for (int i = 0; i < TRIES_PER_BLOCK; ++i) {
        BlockKeys keys = dealer.GetRandomSubItemKeys();
        if (wantsCandy) {
            const ItemKey replaced = keys[random.Range(0, 4)];
            // Turns all quarters of the drawn colour to candy; a block of one colour would become
            // candy throughout, which the count below rejects.
            std::ranges::replace(keys, replaced, ItemKey::CANDY);
        }
        if (std::ranges::count(keys, ItemKey::CANDY) < 4 && !TouchesOwnColor(level, cell, keys))
            return keys;
    }
    return std::nullopt;
}

} // namespace

bool PaintBoard(DataLevel& level, std::span<const PlacedTile> tiles, int obstacleState, Random& random) {
    ItemGenerator dealer(level, random);
    for (const auto& [cell, tile] : tiles) {
        GridItemData item{ItemType::JELLY, 0, cell, {}};
        if (tile != Tile::Block && tile != Tile::Candy) {
            item.ItemType = tile == Tile::Box ? ItemType::WOODEN_BOX : ItemType::ICED_CONTAINER;
            item.ItemLevel = obstacleState;
        }
        if (tile != Tile::Box && tile != Tile::ClearIce) {
            const auto keys =
                ChooseKeys(level, cell, tile == Tile::Candy || tile == Tile::IcedCandy, dealer, random);
            if (!keys)
                return false;
            item.SubItemKeys.assign(keys->begin(), keys->end());
        }
        level.ItemDatas.push_back(std::move(item));
    }
    return true;
}

} // namespace brivane
