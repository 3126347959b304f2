#pragma once

#include "board/generator/BoardSimulator.h"
#include "board/level/DataLevel.h"
#include "engine/Random.h"

#include <deque>
#include <span>
#include <vector>

namespace brivane {

/// Deals a level's blocks: first its presets, then whichever colouring of a drawn split comes closest
/// to a drawn cascade depth when tried in every column.
class ItemGenerator {
public:
    /// How many waves a simulation looks at.
    static constexpr int MAX_DEPTH = 5;

    /// Copies what it needs of `level`. `random` must outlive the generator.
    ItemGenerator(const DataLevel& level, Random& random);

    /// The next block of a level in play. It aims at one of `objectives` or at jelly, and deals a
    /// random block if that fails.
    BlockKeys NextBlock(const IBoard& board, const ObjectiveCounts& objectives);

    /// Throws when the drawn split needs more colours than the level has, or a table lacks a key.
    BlockKeys GetSubItemKeys(const IBoard& board, ObjectiveType targetObjective);

    /// Any split the colours allow, with no simulation and no change to the weights.
    BlockKeys GetRandomSubItemKeys();

    /// For jelly, `targetScore` is the depth wanted; for anything else, how many to collect or break.
    const SimulateData& PickKeys(std::span<const SimulateData> candidates, int targetScore,
                                 ObjectiveType targetObjective);

    void LogSimulateData(const SimulateData& data, ObjectiveType objectiveType) const;

private:
    using Shapes = std::span<const std::vector<Cell>>;

    BlockKeys TakePreset();
    void ShuffleColors();
    void Try(Shapes shapes, std::span<const ItemKey> colors, BlockKeys combination);
    void SimulateKeyOnBoard(const BlockKeys& keys);

    Random& random_;
    std::vector<ItemKey> levelKeyInUse_;
    WeightTable<ShapeSplitType> shapeSplitTypePercentages_;
    WeightTable<ShapeSplitType> shapeSplitTypeDecreasePercentages_;
    WeightTable<int> depthPercentages_;
    WeightTable<int> depthDecrease_;
    std::deque<BlockKeys> presetSpawnBlocks_;
    BoardSimulator simulator_;
    std::vector<SimulateData> candidates_;
};

} // namespace brivane
