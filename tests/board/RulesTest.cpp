/*
 * Exercises the board rules one at a time: finding matches, growing the pieces left in a block,
 * letting items fall and breaking obstacles. Boards come from one-line sketches and are mostly
 * drawn again for comparison. Matches are given in half cells, two by two to a board cell, counted
 * from the bottom left.
 */
#include "Sketches.h"

#include "board/model/ExpandStrategy.h"
#include "board/model/Helper.h"
#include "board/rules/CollapseStrategy.h"
#include "board/rules/MatchFinder.h"
#include "board/rules/ShiftStrategy.h"

#include <gmock/gmock.h>

namespace brivane {
namespace {

using testing::ElementsAre;

Matches MatchesOf(const std::string& sketch) {
    const VirtualBoard board(Sketched(sketch));
    MatchFinder finder(board);
    finder.UpdateBoardState(board);
    return finder.FindMatches(board);
}

TEST(MatchFinder, ReportsOneHalfCellForEachPieceThatTouchesItsColour) {
    // The first two keys of a block are its lower half. In bbgg / rrbb the lower block has blue at
    // y 1 and the upper one at y 2, which gives {0, 1} and {0, 2}, one cell per piece although
    // both are two wide.
    const std::pair<const char*, std::vector<Cell>> cases[] = {
        {"brbr rgrg", {{1, 0}, {2, 0}}},
        {"bbgg / rrbb", {{0, 1}, {0, 2}}},
        {"bbbb . / rybg grgg", {{1, 1}, {2, 1}, {0, 1}, {0, 2}}},
        {"rrrr bbbb", {}},
        {". rrrr / rrrr bbbb", {}},
        {"rgbb . / bbgr .", {}},
        {"rrrr @0rrrr", {}},
        {"r*r* *b*b", {}},
        {"rrbb . ggrr", {}},
    };
    for (auto [sketch, expected] : cases) {
        std::ranges::sort(expected, {}, [](Cell cell) { return std::pair(cell.y, cell.x); });
        EXPECT_EQ(MatchesOf(sketch).matched, expected) << sketch;
    }
}

// The red halves meet at x 3 and 4, so each is the other's neighbour; x 1 is the box and x 5 the
// candy.
TEST(MatchFinder, NeighboursBorderTheWholePieceButNotTheRestOfItsBlock) {
    // The left red half meets the box though only its other end matches; the blue above shields it.
    EXPECT_THAT(MatchesOf(". . . / #0 rrbb r*gg").neighbours,
                ElementsAre(Cell{1, 0}, Cell{3, 0}, Cell{4, 0}, Cell{5, 0}));
}

TEST(ExpandStrategy, GrowsVerticallyFirstAndOnlyIntoRectangles) {
    struct Case {
        const char* block;
        std::vector<Cell> cleared;
        const char* expected;
        int grown;
    };
    // The last number counts quarters filled. In rrbg the red goes and b and g each grow down by
    // one, giving bgbg and 2. In rgbr neither red may fill the gap, since the two would join into
    // an L around b.
    const Case cases[] = {
        {"rrbg", {{0, 0}}, "bgbg", 2},
        {"rgbb", {{0, 0}}, "ggbb", 1},
        {"rgby", {{1, 1}}, "rgbg", 1},
        {"rgby", {{1, 0}, {0, 1}}, "ryry", 2},
        {"rgby", {{1, 0}, {0, 1}, {1, 1}}, "rrrr", 3},
        {"rrrb", {{1, 1}}, "rrrr", 1},
        {"rgbr", {{1, 0}}, "r_br", 0},
        {"rgby", {}, "rgby", 0},
    };
    for (const auto& [keys, cleared, expected, grown] : cases) {
        SCOPED_TRACE(keys);
        VirtualBoard board(Sketched(keys));
        IParentItem& block = *board.Item(0, 0).Block();
        // Naming one quarter detaches the whole piece on it, so {0, 0} takes both reds of rrbg.
        for (const Cell quarter : cleared)
            CollapseStrategy::DetachSubItem(board, *block.Item(quarter));

        EXPECT_EQ(board.TryExpandItems(), grown > 0);
        EXPECT_EQ(SketchOf(board), expected);
        EXPECT_EQ(board.Tally().point.Get(ObjectiveType::JELLY), grown);
        EXPECT_TRUE(ExpandStrategy::CheckValid(block, keys));
    }
}

TEST(ShiftStrategy, ItemsFallOntoLockedOnesAndNeverPastThem) {
    // The return value counts items, not rows: in the second shift bbbb falls two rows and rrrr
    // one, and the result is 2. @1 stays put with empty cells below it and holds up gggg.
    VirtualBoard board(Sketched("bbbb gggg . / . . . / rrrr @1 . / . . . / #0 . yyyy"));
    EXPECT_EQ(ShiftStrategy::TryShiftDownItemsAt(board, 1, false), 1);

    std::vector<int> columns;
    EXPECT_EQ(ShiftStrategy::TryShiftDownItems(board, false, &columns), 2);
    EXPECT_THAT(columns, ElementsAre(0, 0));
    EXPECT_EQ(SketchOf(board), ". . . / . gggg . / bbbb @1 . / rrrr . . / #0 . yyyy");
    EXPECT_EQ(ShiftStrategy::TryShiftDownItems(board, false), 0);
}

TEST(ShiftStrategy, OnlyAnAnimatedShiftTellsTheItemHowFarItFell) {
    struct Die : IItem {
        void Hide() override {}
        void OnShiftDown(int rows) override { falls.push_back({rows, GridPosition()}); }
        std::vector<std::pair<int, Cell>> falls;
    } die;
    VirtualBoard board(1, 4);

    // The second pass takes the die off the bottom cell, where the first left it, and drops it
    // from the top row again. The fall is recorded with the landing cell already set.
    for (const bool isAnimate : {false, true}) {
        board.Item(0, 0).SetItem(nullptr);
        ASSERT_TRUE(board.FillAtRow(0, die));
        ShiftStrategy::TryShiftDownItemsAt(board, 0, isAnimate);
    }
    EXPECT_THAT(die.falls, ElementsAre(std::pair(3, Cell{0, 0})));
}

TEST(CollapseStrategy, ABrokenObstacleIsNotCountedTwice) {
    VirtualBoard board(Sketched("@0rrbb"));
    IStatefulItem& ice = *board.Item(0, 0).Stateful();
    // State 0 breaks at the first hit, so the second call gets an ice that is already broken.
    CollapseStrategy::ChangeStatefulItemState(board, ice);
    CollapseStrategy::ChangeStatefulItemState(board, ice);

    EXPECT_EQ(SketchOf(board), "rrbb");
    EXPECT_EQ(board.Tally().archived.Get(ObjectiveType::ICED_CONTAINER), 1);
}

TEST(Helper, EachSplitCoversTheBlockInItsOwnOrder) {
    // Each digit tells which shape owns that quarter. In 1200 the first shape is the upper half,
    // and the lower quarters follow as 1 and 2; a quarter left out would stay a dot.
    const char* expected[] = {"0000", "0101", "0011", "0012", "1200", "0102", "1020", "0123"};
    for (int split = 0; split < 8; ++split) {
        std::string owners = "....";
        char owner = '0';
        for (const auto& shape : Helper::GetSubItemShapes(static_cast<ShapeSplitType>(split))) {
            for (const Cell quarter : shape)
                owners[KeyIndex(quarter)] = owner;
            ++owner;
        }
        EXPECT_EQ(owners, expected[split]);
    }
}

} // namespace
} // namespace brivane
