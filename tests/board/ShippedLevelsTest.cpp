/*
 * Loads the levels the game ships with and holds them to the rules play depends on. For each level
 * the main test checks the record's fields, then that the board is at rest, that the spawn weights
 * last, that its look is new and that a bot can win it. The other tests tie particular level
 * numbers to the lessons shown on them.
 */
#include "board/level/LevelFile.h"
#include "board/model/Helper.h"
#include "board/rules/ShiftStrategy.h"
#include "levels/LevelBatch.h"
#include "levels/files/TextFile.h"
#include "levels/play/BoosterTrial.h"
#include "levels/play/Bot.h"
#include "levels/play/LevelPlay.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace brivane {
namespace {

using enum ObjectiveType;
using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;

const LevelBatch SHIPPED{BRIVANE_SOURCE_DIR "/assets/DataLevels", 1, BrivaneConstant::MAX_LEVEL};

DataLevel Load(int number) {
    return LevelFile::ParsePlayable(ReadTextFile(SHIPPED.PathOf(number)), LevelFile::FileName(number));
}

/// The candies and obstacles on a level's board, whether or not they are goals.
std::set<ObjectiveType> SpecialsOf(DataLevel level) {
    // Asks for one of each and lets GetValidatedObjectives drop what the board does not offer;
    // level is a copy, so the caller's goals stay as they are.
    level.Objectives = {{CANDY, 1}, {ICED_CONTAINER, 1}, {WOODEN_BOX, 1}};
    std::set<ObjectiveType> specials;
    for (const auto& objective : level.GetValidatedObjectives())
        specials.insert(objective.type);
    return specials;
}

/// What a player sees at a glance: the goals, and what kind of item stands where.
std::string LookOf(const DataLevel& level) {
    std::ostringstream look;
    for (const ObjectiveType type : {JELLY, CANDY, ICED_CONTAINER, WOODEN_BOX})
        look << level.Objectives.Contains(type);
    look << ' ' << level.BoardSizeX;
    // A free block with candy at column 2, row 0 adds 20J1. Colours, amounts and board height are
    // left out, so levels that differ only there count as alike.
    for (const GridItemData& item : DescribeItems(VirtualBoard(level))) {
        const bool hasCandy = std::ranges::count(item.SubItemKeys, ItemKey::CANDY) > 0;
        look << ' ' << item.GridPosition.x << item.GridPosition.y << NameOf(item.ItemType)[0] << hasCandy;
    }
    return look.str();
}

// Keys 0 and 3 lie on one diagonal, 1 and 2 on the other: rrbg passes, rgbr fails.
bool FormsASplit(const BlockKeys& keys) {
    // The splits are exactly the ways to fill a block with no piece on a diagonal, or a whole block.
    return std::ranges::count(keys, keys[0]) == 4 || (keys[0] != keys[3] && keys[1] != keys[2]);
}

void ExpectSoundBlock(const DataLevel& level, const BlockKeys& keys, bool isIced) {
    EXPECT_TRUE(FormsASplit(keys));
    // A free block needs some colour in it; ice may hold a block of candy alone.
    EXPECT_TRUE(isIced || std::ranges::count(keys, ItemKey::CANDY) < 4);
    for (const ItemKey key : keys) {
        if (key != ItemKey::CANDY) {
            EXPECT_THAT(level.JellyColorKeyInUses, Contains(key));
        }
    }
}

void ExpectSoundRecord(const DataLevel& level) {
    EXPECT_TRUE(level.IsValid());
    // Goals the board cannot supply would be cut down here and so differ.
    EXPECT_EQ(level.Objectives, level.GetValidatedObjectives());
    EXPECT_THAT(level.BoardSizeX, AllOf(Ge(6), Le(7)));
    EXPECT_THAT(level.BoardSizeY, AllOf(Ge(6), Le(9)));

    const std::set colors(level.JellyColorKeyInUses.begin(), level.JellyColorKeyInUses.end());
    EXPECT_EQ(colors.size(), level.JellyColorKeyInUses.size());
    EXPECT_THAT(colors, AllOf(testing::IsSubsetOf(JELLY_COLORS), testing::SizeIs(Ge(4u))));

    for (const BlockKeys& keys : level.PresetSpawnBlocks)
        ExpectSoundBlock(level, keys, false);
    for (const GridItemData& item : level.ItemDatas) {
        const bool isFree = item.ItemType == ItemType::JELLY;
        // With six rows a free block may stand at y 4 at most and any other item at y 3, which
        // leaves room above.
        EXPECT_LT(item.GridPosition.y, level.BoardSizeY - (isFree ? 1 : 2));
        EXPECT_THAT(item.ItemLevel, AllOf(Ge(0), Le(2)));
        if (const auto keys = item.GetBlockKeys())
            ExpectSoundBlock(level, *keys, !isFree);
    }
}

void ExpectSettled(const DataLevel& level) {
    VirtualBoard board(level);
    // A board cell holds one item, so a doubled position makes the count fall short.
    EXPECT_EQ(DescribeItems(board).size(), level.ItemDatas.size()) << "two items share a cell";
    MatchFinder finder(board);
    finder.UpdateBoardState(board);
    EXPECT_TRUE(finder.FindMatches(board).matched.empty());
    EXPECT_EQ(ShiftStrategy::TryShiftDownItems(board, false), 0);
}

// Draws a key for each block, lowers the weight of the key drawn, and expects that no weight is
// used up by the end. weights is a copy, as the draws change it; the fixed seed makes the result
// repeat.
template <typename Key>
void ExpectWeightsLast(WeightTable<Key> weights, const WeightTable<Key>& decreases, int blocks) {
    Random random(1);
    for (int i = 0; i < blocks; ++i) {
        const Key key = weights.GetKeyBasedOnPercent(random.Range(0.0f, weights.Sum()));
        weights.DecreasePercentOfKey(key, decreases.At(key));
    }
    for (const auto& entry : weights)
        EXPECT_GT(entry.weight, 0);
}

// Stops at the first seed that wins; false means a hundred single games were lost, not that the
// level cannot be won.
bool CanBeWon(const DataLevel& level) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        if (PlayRepeatedly(level, Bot::Lookahead, 1, seed).WinRate() > 0)
            return true;
    }
    return false;
}

TEST(ShippedLevels, EachIsSoundDistinctAndWinnable) {
    constexpr int MOVES_OF_TWO_CONTINUES = 10;
    constexpr int FIRST_LEVEL_WITH_BOOSTERS = 15;

    std::map<std::string, int> looks;
    for (int number = SHIPPED.first; number <= SHIPPED.last; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        const DataLevel level = Load(number);
        ExpectSoundRecord(level);
        ExpectSettled(level);

        const int blocks = level.MaxMove + MOVES_OF_TWO_CONTINUES;
        ExpectWeightsLast(level.ShapeSplitTypePresetPercentages, level.ShapeSplitTypeDecreasePercentages,
                          blocks);
        ExpectWeightsLast(level.DepthPresetPercentages, level.DepthDecreasePercentages, blocks);

        // emplace keeps the entry already there, so if level 12 looked like level 7 this would
        // compare 7 with 12 and print both.
        EXPECT_EQ(looks.emplace(LookOf(level), number).first->second, number)
            << "looks like an earlier level";
        EXPECT_TRUE(CanBeWon(level));
        if (number >= FIRST_LEVEL_WITH_BOOSTERS) {
            EXPECT_LT(BestStartBoosterProgress(level, 100, 1), 1);
        }
    }
}

TEST(ShippedLevels, TheDragLessonMatchesThreeTimesAndLeavesTheLevelOpen) {
    const DataLevel level = Load(1);
    EXPECT_GE(level.MaxMove, 999);
    // One preset block for each of the three drops, so what the lesson hands out is not left to
    // chance.
    EXPECT_GE(level.PresetSpawnBlocks.size(), 3u);
    EXPECT_GE(level.Objectives.Get(JELLY), 10) << "the building lesson spends five ingredients, twice";

    Random random(1);
    LevelPlay play(level, random);
    for (const int column : {0, 5, 4}) {
        // Preview has to be asked before Drop, which changes the board it looks at.
        EXPECT_GT(play.Preview(column).depth, 0) << "column " << column;
        play.Drop(column);
        EXPECT_EQ(play.GetState(), LevelPlay::State::Playing);
    }
}

TEST(ShippedLevels, TheToolLessonsHaveBlocksToWorkOn) {
    for (const int number : {3, 6, 9}) {
        // The lesson may point at any of these cells.
        const VirtualBoard board(Load(number));
        for (const Cell cell : Helper::GetRectangle(1, 0, 5, 3))
            EXPECT_TRUE(board.Item(cell).Block()) << "level " << number;
    }
    EXPECT_GE(std::ranges::count(Load(12).ItemDatas, ItemType::JELLY, &GridItemData::ItemType), 2);
}

TEST(ShippedLevels, EachSpecialItemIsIntroducedAloneAndAwayFromOtherLessons) {
    std::set<ObjectiveType> known;
    for (int number = 1; number < 30; ++number) {
        const DataLevel level = Load(number);
        const auto specials = SpecialsOf(level);
        // includes needs sorted ranges, which sets are. A level with nothing new is passed over.
        if (std::ranges::includes(known, specials))
            continue;
        SCOPED_TRACE("level " + std::to_string(number));
        // This counts what is already known too, so a new item beside a candy introduced earlier
        // fails with 2.
        EXPECT_EQ(specials.size(), 1u);
        EXPECT_THAT(number, testing::Not(testing::AnyOf(1, 3, 6, 9, 12, 15)));
        // An ice at level 2 goes through 1 and 0 before it breaks, hence the three hits.
        for (const GridItemData& item : level.ItemDatas)
            EXPECT_TRUE(item.ItemType != ItemType::ICED_CONTAINER || item.ItemLevel == 2)
                << "the lesson says 3 hits";
        known.insert(specials.begin(), specials.end());
    }
    EXPECT_EQ(known.size(), 3u);
}

} // namespace
} // namespace brivane
