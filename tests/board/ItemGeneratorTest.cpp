/*
 * Checks how the next block is chosen: the weighted draws, the blocks dealt for a wanted depth,
 * and the pick among simulated candidates. Each test seeds its own Random and, where several
 * results are allowed, gathers many draws in a set and compares it with the full set of allowed
 * ones.
 */
#include "Sketches.h"

#include "board/generator/ItemGenerator.h"

#include <gmock/gmock.h>

#include <set>

namespace brivane {
namespace {

using enum ObjectiveType;
using BoardSketch::ParseKeys;

/// A level that only ever draws `split` and `depth`.
DataLevel LevelDrawing(const char* sketch, int colors, ShapeSplitType split, int depth) {
    DataLevel level = Sketched(sketch);
    level.JellyColorKeyInUses.assign(JELLY_COLORS.begin(), JELLY_COLORS.begin() + colors);
    // A table with a single key leaves nothing to chance, so split and depth are fixed.
    level.ShapeSplitTypePresetPercentages = {{split, 1}};
    level.DepthPresetPercentages = {{depth, 1}};
    return level;
}

TEST(WeightTable, ADrawnKeyFeedsTheOthersButAZeroNeverRecovers) {
    auto depths = DataLevel().DepthPresetPercentages;
    depths.DecreasePercentOfKey(4, 50);
    EXPECT_EQ(depths.At(4), 0);
    EXPECT_NEAR(depths.At(0), 21.05, 0.01);
    // Taking from key 1 feeds the other keys again, yet key 4 must stay at zero.
    depths.DecreasePercentOfKey(1, 10);
    EXPECT_EQ(depths.At(4), 0);

    // Key 0 gives up its 50. The other two end at 100, one raised from 99 and one cut from 150, so
    // no weight passes 100.
    WeightTable<int> capped{{0, 50}, {1, 99}, {2, 150}};
    capped.DecreasePercentOfKey(0, 50);
    EXPECT_EQ(capped, (WeightTable<int>{{0, 0}, {1, 100}, {2, 100}}));
}

// Weights 0, 5 and 1 add up to 6. Key 7 has no share, key 8 takes the rolls below 5 and key 9 the
// roll 5. A roll of 6 lies past them all and gives the first key, even though its weight is zero.
TEST(WeightTable, ARollPastEveryWeightFallsBackToTheFirstKey) {
    const WeightTable<int> table{{7, 0}, {8, 5}, {9, 1}};
    EXPECT_EQ(table.GetKeyBasedOnPercent(0), 8);
    EXPECT_EQ(table.GetKeyBasedOnPercent(5), 9);
    EXPECT_EQ(table.GetKeyBasedOnPercent(6), 7);
}

TEST(ItemGenerator, DealsPresetsFirstAndThenABlockThatReachesTheDrawnDepth) {
    DataLevel level = LevelDrawing(". / . / bbbb", 7, ShapeSplitType::Full, 1);
    level.PresetSpawnBlocks = {ParseKeys("rgby"), ParseKeys("oopp")};
    const VirtualBoard board(level);
    Random random(1);
    ItemGenerator generator(level, random);

    // Presets are dealt in order whatever the target, and both functions take from the same list.
    EXPECT_EQ(generator.GetSubItemKeys(board, CANDY), ParseKeys("rgby"));
    EXPECT_EQ(generator.GetRandomSubItemKeys(), ParseKeys("oopp"));
    // For a one-colour block to reach depth 1 on this board it must be blue, so seven colours
    // still give a single answer.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(generator.GetSubItemKeys(board, JELLY), ParseKeys("bbbb"));
}

TEST(ItemGenerator, TriesCombinationsNotPermutations) {
    // Two colours in two halves are one combination, so the shuffle alone decides whether it matches.
    const DataLevel level = LevelDrawing(". / . / rrrr", 2, ShapeSplitType::Hor, 1);
    const VirtualBoard board(level);
    Random random(1);
    ItemGenerator generator(level, random);

    std::set<BlockKeys> dealt;
    for (int i = 0; i < 30; ++i)
        dealt.insert(generator.GetSubItemKeys(board, JELLY));
    EXPECT_EQ(dealt, (std::set{ParseKeys("rrvv"), ParseKeys("vvrr")}));
}

TEST(ItemGenerator, TooFewColoursFallBackToTheSplitsTheyAllow) {
    const DataLevel level = LevelDrawing(". / .", 2, ShapeSplitType::Ver_Hor, 1);
    const VirtualBoard board(level);
    Random random(1);
    // Asking for this split directly throws with two colours. NextBlock and GetRandomSubItemKeys
    // fall back instead.
    EXPECT_THROW(ItemGenerator(level, random).GetSubItemKeys(board, JELLY), std::logic_error);

    ItemGenerator generator(level, random);
    std::set dealt{generator.NextBlock(board, {{JELLY, 1}})};
    for (int i = 0; i < 100; ++i)
        dealt.insert(generator.GetRandomSubItemKeys());
    // Two colours allow six blocks: two of a single colour, two split side by side and two split
    // top and bottom.
    EXPECT_EQ(dealt, (std::set{ParseKeys("rrrr"), ParseKeys("vvvv"), ParseKeys("rvrv"), ParseKeys("vrvr"),
                               ParseKeys("rrvv"), ParseKeys("vvrr")}));
}

TEST(ItemGenerator, PicksByDepthThenCountThenPoints) {
    const auto deep = [](int depth, int points = 1) {
        return SimulateData{0, {}, depth, {{JELLY, points}}, {}};
    };
    // breaks and hits differ just in which of the two counts they fill, so a case can weigh broken
    // boxes against boxes that were merely hit.
    const auto breaks = [](int boxes) { return SimulateData{0, {}, 1, {}, {{WOODEN_BOX, boxes}}}; };
    const auto hits = [](int boxes) { return SimulateData{0, {}, 1, {{WOODEN_BOX, boxes}}, {}}; };
    struct Case {
        std::vector<SimulateData> candidates;
        ObjectiveType target;
        int score;
        std::set<std::ptrdiff_t> picks;
    };
    // In the first case score 2 accepts either candidate of depth 3. In the fourth, score 1 takes
    // the candidate that breaks one box over those with three hits or two breaks. In the last,
    // neither candidate is preferred, so both must turn up.
    const Case cases[] = {
        {{deep(0), deep(1), deep(3), deep(3), deep(4), deep(5)}, JELLY, 2, {2, 3}},
        {{deep(0), deep(2), deep(5)}, JELLY, 4, {1}},
        {{deep(5, 1), deep(5, 9), deep(5, 9)}, JELLY, 1, {1}},
        {{hits(3), breaks(2), breaks(1)}, WOODEN_BOX, 1, {2}},
        {{deep(0), hits(1), hits(2), breaks(2)}, WOODEN_BOX, 0, {2}},
        {{deep(0), breaks(2)}, WOODEN_BOX, 1, {0, 1}},
    };
    Random random(1);
    ItemGenerator generator(Sketched("."), random);
    for (const auto& [candidates, target, score, expected] : cases) {
        std::set<std::ptrdiff_t> picks;
        // PickKeys has to return a reference into candidates, since the index comes from
        // subtracting addresses. Forty picks give tied candidates room to appear.
        for (int i = 0; i < 40; ++i)
            picks.insert(&generator.PickKeys(candidates, score, target) - candidates.data());
        EXPECT_EQ(picks, expected) << NameOf(target) << ' ' << score;
    }
}

} // namespace
} // namespace brivane
