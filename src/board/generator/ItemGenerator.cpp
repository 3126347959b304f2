/*
 * Deals blocks by search: it draws a split and a target number, tries combinations of the level's
 * colours on that split's shapes in each column of a simulated board, and keeps the drop that fits
 * best. NextBlock leads into GetSubItemKeys, where Try fills candidates_ and PickKeys chooses from
 * them. Presets skip the search, and an exception during it makes NextBlock fall back to a random
 * block. Two weight tables and the colour order change from one deal to the next, so each deal
 * depends on those before it.
 */
#include "board/generator/ItemGenerator.h"

#include "board/BoardLog.h"
#include "board/model/Helper.h"

#include <algorithm>
#include <stdexcept>

namespace brivane {
namespace {

// The roll runs up to the table's own sum, so the weights need not add up to 100, and they no
// longer do once draws have lowered some of them.
template <typename Key>
Key Draw(const WeightTable<Key>& table, Random& random) {
    return table.GetKeyBasedOnPercent(random.Range(0.0f, table.Sum()));
}

/// One of the candidates that `fits`, each as likely as the next; null when none does.
template <typename Fits>
const SimulateData* DrawCandidate(std::span<const SimulateData> candidates, Random& random, Fits fits) {
    const auto count = static_cast<int>(std::ranges::count_if(candidates, fits));
    // The roll says how many fitting candidates to pass over. With three that fit and a roll of 1,
    // the first takes the count down to 0 and the second is returned. When none fits, the loop
    // finds nothing and the result is null.
    int toSkip = random.Range(0, count);
    for (const SimulateData& candidate : candidates) {
        // `fits` has to be tested first, or candidates that don't fit would use up the count.
        if (fits(candidate) && toSkip-- == 0)
            return &candidate;
    }
    return nullptr;
}

/// The wanted depth, else the next deeper, else the deepest. A cascade cut off at the limit is never picked.
const SimulateData* DrawByDepth(std::span<const SimulateData> candidates, Random& random, int wanted) {
    const auto drawAt = [&](int depth) {
        return DrawCandidate(candidates, random,
                             [depth](const SimulateData& data) { return data.depth == depth; });
    };
    // With 3 wanted the tries go 3, 4, then 4, 3, 2, 1, 0. A wanted depth of 5 or more skips this
    // loop and starts from the deepest. Null comes back only if no candidate has a depth from 0 to
    // 4.
    for (int depth = std::max(wanted, 0); depth < ItemGenerator::MAX_DEPTH; ++depth) {
        if (const SimulateData* chosen = drawAt(depth))
            return chosen;
    }
    for (int depth = ItemGenerator::MAX_DEPTH - 1; depth >= 0; --depth) {
        if (const SimulateData* chosen = drawAt(depth))
            return chosen;
    }
    return nullptr;
}

// On equal points the earliest candidate stays, and the result is null when no candidate has an
// entry for `target`.
const SimulateData* MostPoints(std::span<const SimulateData> candidates, ObjectiveType target) {
    const SimulateData* best = nullptr;
    for (const SimulateData& candidate : candidates) {
        const ObjectiveCounts& points = candidate.objectivePoint;
        if (points.Contains(target) && (!best || points.Get(target) > best->objectivePoint.Get(target)))
            best = &candidate;
    }
    return best;
}

void Paint(BlockKeys& keys, std::span<const Cell> shape, ItemKey color) {
    for (const Cell quarter : shape)
        keys[KeyIndex(quarter)] = color;
}

} // namespace

// The weight tables are copies because dealing wears them down, while the level itself stays as
// loaded.
ItemGenerator::ItemGenerator(const DataLevel& level, Random& random)
    : random_(random),
      levelKeyInUse_(level.JellyColorKeyInUses),
      shapeSplitTypePercentages_(level.ShapeSplitTypePresetPercentages),
      shapeSplitTypeDecreasePercentages_(level.ShapeSplitTypeDecreasePercentages),
      depthPercentages_(level.DepthPresetPercentages),
      depthDecrease_(level.DepthDecreasePercentages),
      presetSpawnBlocks_(level.PresetSpawnBlocks.begin(), level.PresetSpawnBlocks.end()),
      simulator_(level.BoardSizeX, level.BoardSizeY) {}

BlockKeys ItemGenerator::NextBlock(const IBoard& board, const ObjectiveCounts& objectives) {
    // Jelly takes the place after the last objective, even when it is an objective itself.
    const int count = static_cast<int>(objectives.size());
    // With two objectives the roll is 0, 1 or 2, and 2 stands for jelly. With none left it is
    // always jelly.
    const int drawn = random_.Range(0, count + 1);
    const ObjectiveType target = drawn < count ? objectives.begin()[drawn].type : ObjectiveType::JELLY;
    try {
        return GetSubItemKeys(board, target);
    } catch (const std::exception& error) {
        BoardLog::Warning(
            std::string("<color=yellow>Failed to GetSubItemKeys, get random instead</color>: ") +
            error.what());
        // This can throw as well, when the level has no colours, and that error reaches the
        // caller.
        return GetRandomSubItemKeys();
    }
}

BlockKeys ItemGenerator::GetSubItemKeys(const IBoard& board, ObjectiveType targetObjective) {
    if (!presetSpawnBlocks_.empty())
        return TakePreset();

    // The split's weight drops as soon as it is drawn, so it stays lowered even if the search
    // below then throws.
    const ShapeSplitType split = Draw(shapeSplitTypePercentages_, random_);
    shapeSplitTypePercentages_.DecreasePercentOfKey(split, shapeSplitTypeDecreasePercentages_.At(split));
    const int targetScore = Draw(depthPercentages_, random_);
    // Has to come before Try, which hands out the colours in list order.
    ShuffleColors();

    simulator_.RefreshData(board);
    candidates_.clear();
    Try(Helper::GetSubItemShapes(split), levelKeyInUse_, {});
    // PickKeys returns a reference into candidates_, so the keys are copied out before the next
    // deal clears it. If the split has more shapes than there are colours, Try adds nothing and
    // PickKeys throws.
    const BlockKeys keys = PickKeys(candidates_, targetScore, targetObjective).keys;

    // Reached only after a successful pick, so a failed search leaves the depth weights as they
    // were.
    const int depth = std::clamp(targetScore, 0, MAX_DEPTH);
    depthPercentages_.DecreasePercentOfKey(depth, depthDecrease_.At(depth));
    return keys;
}

BlockKeys ItemGenerator::GetRandomSubItemKeys() {
    if (!presetSpawnBlocks_.empty())
        return TakePreset();
    if (levelKeyInUse_.empty())
        throw LevelError("JellyColorKeyInUses is empty");

    constexpr int SPLIT_COUNT = BOARD_ENUM_NAMES<ShapeSplitType>.size();
    std::vector<std::vector<Cell>> shapes;
    // Splits with more shapes than colours are drawn again. This ends only because some split can
    // be met by the colours at hand, which is why an empty list is refused above.
    do {
        shapes = Helper::GetSubItemShapes(static_cast<ShapeSplitType>(random_.Range(0, SPLIT_COUNT)));
    } while (shapes.size() > levelKeyInUse_.size());
    ShuffleColors();

    BlockKeys keys{};
    for (std::size_t i = 0; i < shapes.size(); ++i)
        Paint(keys, shapes[i], levelKeyInUse_[i]);
    return keys;
}

const SimulateData& ItemGenerator::PickKeys(std::span<const SimulateData> candidates, int targetScore,
                                            ObjectiveType targetObjective) {
    if (candidates.empty())
        throw std::logic_error("No valid entries found in results dictionary");

    // For a wanted count of 0, a candidate must still have an entry for the objective; one without
    // an entry is no match.
    const auto collectsExactly = [&](const SimulateData& data) {
        return data.objectiveArchived.Contains(targetObjective) &&
               data.objectiveArchived.Get(targetObjective) == targetScore;
    };
    const SimulateData* chosen = targetObjective == ObjectiveType::JELLY
                                     ? DrawByDepth(candidates, random_, targetScore)
                                     : DrawCandidate(candidates, random_, collectsExactly);
    // The fallbacks run from the exact wish to the most points for the target, then to any
    // candidate at all.
    if (!chosen)
        chosen = MostPoints(candidates, targetObjective);
    return chosen ? *chosen : candidates[random_.Range(0, static_cast<int>(candidates.size()))];
}

void ItemGenerator::LogSimulateData(const SimulateData& data, ObjectiveType objectiveType) const {
    BoardLog::Info(data.Describe(objectiveType));
}

// The caller must have checked that a preset is left, since front() on an empty deque is
// undefined.
BlockKeys ItemGenerator::TakePreset() {
    const BlockKeys keys = presetSpawnBlocks_.front();
    presetSpawnBlocks_.pop_front();
    return keys;
}

// A Fisher-Yates shuffle in place. The bound i + 1 lets a colour stay where it is, and the new
// order is the start of the next shuffle.
void ItemGenerator::ShuffleColors() {
    for (int i = static_cast<int>(levelKeyInUse_.size()) - 1; i > 0; --i)
        std::swap(levelKeyInUse_[i], levelKeyInUse_[random_.Range(0, i + 1)]);
}

// Combinations, not permutations: the shuffle is what varies which colour lands on which shape.
void ItemGenerator::Try(Shapes shapes, std::span<const ItemKey> colors, BlockKeys combination) {
    if (shapes.empty()) {
        SimulateKeyOnBoard(combination);
        return;
    }
    // Each colour is followed only by later ones, so no colour is used twice. Two shapes and the
    // colours A, B, C give AB, AC and BC. `combination` is passed by value, so deeper calls can't
    // disturb this one, and the next colour simply paints over the same cells.
    for (std::size_t i = 0; i < colors.size(); ++i) {
        Paint(combination, shapes.front(), colors[i]);
        Try(shapes.subspan(1), colors.subspan(i + 1), combination);
    }
}

void ItemGenerator::SimulateKeyOnBoard(const BlockKeys& keys) {
    for (int x = 0; x < simulator_.Board().BoardSizeX(); ++x)
        candidates_.push_back(simulator_.SimulateFillBoardAt(x, keys, MAX_DEPTH));
}

} // namespace brivane
