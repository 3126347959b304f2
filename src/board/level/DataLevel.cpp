/*
 * Decides whether a level's data can be used. CheckBoard tests the sizes and items, and
 * CheckPlayable builds on it with the colours and keys; both throw LevelError at the first
 * problem. The IsValid methods answer with a bool instead, and GetValidatedObjectives trims the
 * goals to what the items offer.
 */
#include "board/level/DataLevel.h"

#include "board/BrivaneConstant.h"
#include "board/model/Helper.h"

#include <algorithm>
#include <span>
#include <string>

namespace brivane {
namespace {

bool IsUsableKey(ItemKey key) {
    return key != ItemKey::NONE && key != ItemKey::DEFAULT;
}

bool HasKey(std::span<const ItemKey> keys, ItemKey key) {
    return std::ranges::find(keys, key) != keys.end();
}

void CheckItem(const GridItemData& item, const DataLevel& level) {
    const auto fail = [&](const char* reason) {
        throw LevelError("the item at (" + std::to_string(item.GridPosition.x) + ", " +
                         std::to_string(item.GridPosition.y) + ") " + reason);
    };
    if (!Helper::IsGridPositionOnBoard(level.BoardSizeX, level.BoardSizeY, item.GridPosition))
        fail("is off the board");
    if (item.ItemType == ItemType::NONE)
        fail("has no ItemType");

    // An empty list counts as having no keys too, since all_of holds for it.
    const bool hasNoKeys =
        std::ranges::all_of(item.SubItemKeys, [](ItemKey key) { return key == ItemKey::NONE; });
    // Jelly must have its keys, while ice may be empty and is checked only when it names at least
    // one key.
    const bool needsKeys =
        item.ItemType == ItemType::JELLY || (item.ItemType == ItemType::ICED_CONTAINER && !hasNoKeys);
    // Both tests are needed: GetBlockKeys insists on exactly four keys and refuses NONE, and
    // IsValid refuses DEFAULT as well.
    if (needsKeys && !(item.GetBlockKeys() && item.IsValid()))
        fail("needs four colour keys");
}

} // namespace

bool GridItemData::IsValid() const {
    if (ItemType == ItemType::NONE)
        return false;
    return ItemType == ItemType::WOODEN_BOX || std::ranges::all_of(SubItemKeys, IsUsableKey);
}

std::optional<BlockKeys> GridItemData::GetBlockKeys() const {
    // The size test also guards the indexing below, as a level file can give a list of any length.
    if (ItemType == ItemType::WOODEN_BOX || SubItemKeys.size() != 4 || HasKey(SubItemKeys, ItemKey::NONE))
        return std::nullopt;
    return BlockKeys{SubItemKeys[0], SubItemKeys[1], SubItemKeys[2], SubItemKeys[3]};
}

bool DataLevel::IsValid() const {
    return BoardSizeX > 0 && BoardSizeY > 0 && !ItemDatas.empty() && !Objectives.empty() &&
           std::ranges::all_of(ItemDatas, &GridItemData::IsValid);
}

// Counts items, not quarters: a block with two CANDY keys offers one candy. Ice with candy inside
// counts for both types.
ObjectiveCounts DataLevel::GetValidatedObjectives() const {
    ObjectiveCounts offered;
    for (const GridItemData& item : ItemDatas) {
        if (item.ItemType == ItemType::WOODEN_BOX)
            ++offered[ObjectiveType::WOODEN_BOX];
        else if (item.ItemType != ItemType::NONE && HasKey(item.SubItemKeys, ItemKey::CANDY))
            ++offered[ObjectiveType::CANDY];
        if (item.ItemType == ItemType::ICED_CONTAINER)
            ++offered[ObjectiveType::ICED_CONTAINER];
    }

    ObjectiveCounts validated;
    // If 5 boxes are asked for and the board has 3, the goal becomes 3, and a goal with no
    // matching item is dropped. Jelly keeps its count, since it doesn't depend on the starting
    // items.
    for (const auto& [type, count] : Objectives) {
        if (type == ObjectiveType::JELLY)
            validated[type] = count;
        else if (offered.Contains(type))
            validated[type] = std::min(count, offered.Get(type));
    }
    return validated;
}

void DataLevel::CheckBoard() const {
    // The smaller side is tested against the lower limit and the larger against the upper, which
    // covers both sides at once.
    if (std::min(BoardSizeX, BoardSizeY) < 1 ||
        std::max(BoardSizeX, BoardSizeY) > BrivaneConstant::MAX_BOARD_SIZE)
        throw LevelError("a board cannot be " + std::to_string(BoardSizeX) + " by " +
                         std::to_string(BoardSizeY));
    for (const GridItemData& item : ItemDatas)
        CheckItem(item, *this);
}

void DataLevel::CheckPlayable() const {
    // Sizes and positions come first, so the key checks below work on items already known to be
    // well formed.
    CheckBoard();
    // The generator tries every combination of the colours, so a long list would hang the game.
    if (JellyColorKeyInUses.empty() || JellyColorKeyInUses.size() > JELLY_COLORS.size())
        throw LevelError("JellyColorKeyInUses needs from 1 to 7 colours");

    const auto checkKeys = [this](std::span<const ItemKey> keys) {
        for (const ItemKey key : keys) {
            if (key != ItemKey::CANDY && !HasKey(JELLY_COLORS, key))
                throw LevelError("there is no piece called \"" + std::string(keyTable.Name(key)) + '"');
        }
    };
    checkKeys(JellyColorKeyInUses);
    for (const BlockKeys& keys : PresetSpawnBlocks)
        checkKeys(keys);
    // Boxes and empty ice yield no block keys and are passed over.
    for (const GridItemData& item : ItemDatas) {
        if (const auto keys = item.GetBlockKeys())
            checkKeys(*keys);
    }
}

} // namespace brivane
