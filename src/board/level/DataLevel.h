#pragma once

#include "board/BoardTypes.h"
#include "board/Cell.h"
#include "board/ItemKey.h"
#include "board/ObjectiveCounts.h"
#include "board/level/WeightTable.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace brivane {

/// A level that cannot be read or played. The text says why.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The fields of these two records are spelled as the members of a level file.

/// One item of a level's starting board.
struct GridItemData {
    brivane::ItemType ItemType = brivane::ItemType::NONE;
    /// An obstacle takes one more hit than this.
    int ItemLevel = 0;
    Cell GridPosition;
    std::vector<ItemKey> SubItemKeys = std::vector<ItemKey>(4, ItemKey::NONE);

    bool IsValid() const;
    /// The keys of the block, or of the block inside the ice. Nothing for a box or for empty ice.
    std::optional<BlockKeys> GetBlockKeys() const;

    friend bool operator==(const GridItemData&, const GridItemData&) = default;
};

struct DataLevel {
    using enum ShapeSplitType;

    int MaxMove = 0;
    int BoardSizeX = 0;
    /// Includes the drop row.
    int BoardSizeY = 0;
    brivane::LevelType LevelType = brivane::LevelType::NORMAL;
    std::vector<ItemKey> JellyColorKeyInUses;
    ObjectiveCounts Objectives;
    std::vector<GridItemData> ItemDatas;

    // How likely each split and each cascade depth is, and how much of that it gives up when drawn.
    WeightTable<ShapeSplitType> ShapeSplitTypePresetPercentages{
        {Full, 5},       {Ver, 10},         {Hor, 10},          {Hor_Down_Ver, 5},
        {Hor_Up_Ver, 5}, {Ver_Left_Hor, 5}, {Ver_Right_Hor, 5}, {Ver_Hor, 15}};
    WeightTable<ShapeSplitType> ShapeSplitTypeDecreasePercentages{
        {Full, 5},       {Ver, 5},          {Hor, 5},           {Hor_Down_Ver, 5},
        {Hor_Up_Ver, 5}, {Ver_Left_Hor, 5}, {Ver_Right_Hor, 5}, {Ver_Hor, 5}};
    WeightTable<int> DepthPresetPercentages{{0, 20}, {1, 30}, {2, 30}, {3, 15}, {4, 5}};
    WeightTable<int> DepthDecreasePercentages{{0, 10}, {1, 10}, {2, 10}, {3, 5}, {4, 5}};

    /// Handed out first, in order.
    std::vector<BlockKeys> PresetSpawnBlocks;

    /// The texts of the keys above.
    KeyTable keyTable;

    bool IsValid() const;

    /// `Objectives`, cut down to what the level's items can yield.
    ObjectiveCounts GetValidatedObjectives() const;

    /// Throws `LevelError` unless a board can be built from the sizes and items.
    void CheckBoard() const;
    /// Throws `LevelError` unless the game can also draw every key and deal blocks for ever.
    void CheckPlayable() const;
};

} // namespace brivane
