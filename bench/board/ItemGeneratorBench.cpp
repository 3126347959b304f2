/*
 * Times how long the generator takes to choose a block on a crowded board. Sixty-four boards are
 * filled beforehand from one fixed seed, and the iterations take them in turn. Building the board
 * and generator stays outside the clock, so the manual time covers the GetSubItemKeys call alone.
 */
#include "board/generator/ItemGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace brivane {
namespace {

/// The heaviest choice the game makes: 7 colours in three or four pieces, 35 colourings in 7 columns.
DataLevel HeaviestLevel() {
    DataLevel level;
    level.BoardSizeX = 7;
    level.BoardSizeY = 9;
    level.JellyColorKeyInUses.assign(JELLY_COLORS.begin(), JELLY_COLORS.end());
    for (const auto split : {ShapeSplitType::Full, ShapeSplitType::Ver, ShapeSplitType::Hor})
        level.ShapeSplitTypePresetPercentages.Set(split, 0);
    return level;
}

/// Fills the lower six rows with blocks that do not match.
void FillTwoThirds(DataLevel& level, Random& random) {
    ItemGenerator generator(level, random);
    for (int x = 0; x < level.BoardSizeX; ++x) {
        for (int y = 0; y < 6; ++y) {
            level.ItemDatas.push_back({ItemType::JELLY, 0, {x, y}});
            // Redraws the keys of the block just added until the board so far has no match. Each
            // cell is therefore settled before the next one is tried, and the search only ever has
            // to fix one block.
            for (bool matches = true; matches;) {
                const BlockKeys keys = generator.GetRandomSubItemKeys();
                level.ItemDatas.back().SubItemKeys.assign(keys.begin(), keys.end());
                const VirtualBoard board(level);
                MatchFinder finder(board);
                finder.UpdateBoardState(board);
                matches = !finder.FindMatches(board).matched.empty();
            }
        }
    }
}

void ChooseNextBlock(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Random random(1);
    std::vector<DataLevel> levels(64, HeaviestLevel());
    for (DataLevel& level : levels)
        FillTwoThirds(level, random);

    // Its size doubles as the iteration index, so iteration 64 is back at level 0.
    std::vector<double> seconds;
    for ([[maybe_unused]] auto iteration : state) {
        // A new generator each time, so that the weights never drift toward the cheaper splits.
        const DataLevel& level = levels[seconds.size() % levels.size()];
        const VirtualBoard board(level);
        ItemGenerator generator(level, random);

        const auto start = Clock::now();
        benchmark::DoNotOptimize(generator.GetSubItemKeys(board, ObjectiveType::JELLY));
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        state.SetIterationTime(seconds.back());
    }

    std::ranges::sort(seconds);
    // With 3000 sorted times these are the entries at 1500 and 2970.
    state.counters["p50_ms"] = 1000 * seconds[seconds.size() / 2];
    state.counters["p99_ms"] = 1000 * seconds[seconds.size() * 99 / 100];
}
BENCHMARK(ChooseNextBlock)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brivane
