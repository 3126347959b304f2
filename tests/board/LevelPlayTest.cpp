/*
 * Plays a single drop on a board of one column and two rows and checks which state LevelPlay
 * reports when several could apply.
 */
#include "Sketches.h"

#include "levels/play/LevelPlay.h"

#include <gtest/gtest.h>

namespace brivane {
namespace {

TEST(LevelPlay, AWinOutranksRunningOutOfMovesWhichOutranksAFullColumn) {
    using enum LevelPlay::State;
    struct Case {
        const char* block;
        int maxMove;
        int jelly;
        LevelPlay::State expected;
    };
    // The red half of ggrr faces up. bbbb matches nothing and fills the column, so with one move
    // both losses apply and OutOfMoves is expected; with two moves only OutOfSpace is left.
    const Case cases[] = {{"rrbb", 1, 2, Won},
                          {"rrrr", 1, 3, OutOfMoves},
                          {"bbbb", 1, 2, OutOfMoves},
                          {"bbbb", 2, 2, OutOfSpace},
                          {"rrrr", 2, 3, Playing}};
    for (const auto& [block, maxMove, jelly, expected] : cases) {
        DataLevel level = Sketched(". / ggrr");
        level.MaxMove = maxMove;
        level.Objectives = {{ObjectiveType::JELLY, jelly}};
        level.PresetSpawnBlocks.assign(2, BoardSketch::ParseKeys(block));
        Random random(1);
        LevelPlay play(level, random);
        play.Drop(0);
        EXPECT_EQ(play.GetState(), expected) << block << ' ' << maxMove << ' ' << jelly;
    }
}

} // namespace
} // namespace brivane
