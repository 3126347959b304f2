/*
 * Checks what happens when a block is dropped into a column: matches, growth, falling and the
 * counts they yield. Boards are written as sketches, top row first, and compared as sketches
 * again. The simulator is tested directly, then through SimulateLines, which reads one JSON drop
 * per line and writes one JSON answer for each.
 */
#include "Sketches.h"

#include "board/generator/BoardSimulator.h"
#include "board/level/LevelFile.h"
#include "levels/SimulateCommand.h"
#include "levels/files/TextFile.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace brivane {
namespace {

using enum ObjectiveType;

// A block's first two keys are its lower half. In "growth matches again", rrbb lands on bbrr, so
// the two rr halves touch and clear. The bb left in each block grows to bbbb, and these match as a
// second wave: depth 2, four jellies and an empty board.
TEST(BoardSimulator, PlaysADropWithoutTouchingTheBoardItCopied) {
    struct Case {
        const char* what;
        const char* before;
        int column;
        const char* keys;
        const char* after;
        int depth;
        ObjectiveCounts archived;
        ObjectiveCounts point;
    };
    // clang-format off
    const Case cases[] = {
        {"full column", "rrrr . / bbbb .", 0, "rrrr", "rrrr . / bbbb .", 0},
        {"no such column", ". / rrrr", 1, "rrrr", ". / rrrr", 0},
        {"no match", ". . / rrrr .", 1, "bbbb", ". . / rrrr bbbb", 0},
        {"one wave", ". / bbrr", 0, "rrgg", "gggg / bbbb", 1, {{JELLY, 2}}, {{JELLY, 4}}},
        {"growth matches again", ". / bbrr", 0, "rrbb", ". / .", 2, {{JELLY, 4}}, {{JELLY, 4}}},
        {"candy", ". / **rr", 0, "rrrr", ". / .", 1, {{JELLY, 2}, {CANDY, 1}}, {{CANDY, 2}}},
        {"a dropped candy key is jelly", ". / rrrr", 0, "rr**", ". / ****", 1, {{JELLY, 2}}, {{JELLY, 2}}},
        {"two pieces, one hit", ". . . / #2 . rrbb", 1, "rrbb", ". . . / #1 . .", 1,
         {{JELLY, 4}}, {{WOODEN_BOX, 1}}},
        {"a thawed block falls", ". . / @0bbbb . / . rrrr", 1, "rrrr", ". . / . . / bbbb .", 1,
         {{JELLY, 2}, {ICED_CONTAINER, 1}}},
        {"iced candy", ". . / @0**** rrrr", 1, "rrrr", ". . / . .", 1,
         {{JELLY, 2}, {CANDY, 1}, {ICED_CONTAINER, 1}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VirtualBoard board(Sketched(c.before));
        BoardSimulator simulator(board.BoardSizeX(), board.BoardSizeY());
        simulator.RefreshData(board);

        // Twice, since nothing may carry over from one simulation to the next.
        for (int run = 0; run < 2; ++run) {
            // The last argument limits the waves. The deepest case reaches 2, so 5 cuts none of
            // them short.
            const SimulateData result =
                simulator.SimulateFillBoardAt(c.column, BoardSketch::ParseKeys(c.keys), 5);
            EXPECT_EQ(SketchOf(simulator.Board()), c.after);
            EXPECT_EQ(result.depth, c.depth);
            for (const ObjectiveType type : {JELLY, CANDY, ICED_CONTAINER, WOODEN_BOX}) {
                EXPECT_EQ(result.objectiveArchived.Get(type), c.archived.Get(type)) << NameOf(type);
                EXPECT_EQ(result.objectivePoint.Get(type), c.point.Get(type)) << NameOf(type);
            }
        }
        EXPECT_EQ(SketchOf(board), c.before);
    }
}

// With a limit of one wave, the rr halves clear and both blocks grow to bbbb. They now touch, but
// the second wave that would clear them isn't played.
TEST(BoardSimulator, TheLastCountedWaveStillGrowsAndFalls) {
    const VirtualBoard board(Sketched(". / . / bbrr"));
    BoardSimulator simulator(1, 3);
    simulator.RefreshData(board);
    EXPECT_EQ(simulator.SimulateFillBoardAt(0, BoardSketch::ParseKeys("rrbb"), 1).depth, 1);
    EXPECT_EQ(SketchOf(simulator.Board()), ". / bbbb / bbbb");
}

// Parsing throws on a line that isn't JSON, so this also checks that the output is well formed.
std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(SimulateCommand, AgreesWithWorkedCascades) {
    const std::string text = ReadTextFile(BRIVANE_SOURCE_DIR "/tests/board/drops.jsonl");
    std::istringstream input(text);
    std::ostringstream output;
    EXPECT_TRUE(SimulateLines(input, output));

    const auto drops = JsonLines(text);
    const auto answers = JsonLines(output.str());
    // An assertion, since the loop below indexes answers by the size of drops.
    ASSERT_EQ(answers.size(), drops.size());
    for (std::size_t i = 0; i < drops.size(); ++i)
        EXPECT_EQ(answers[i], drops[i]["expected"]) << "line " << i + 1;
}

// The input has four lines: an unterminated string with a byte that is not valid UTF-8, an array
// instead of an object, a drop with one key, and a good drop with four. The first three must each
// get an error that is itself valid JSON, and the result is false although the last line succeeds.
TEST(SimulateCommand, ABadLineGetsAnErrorAndTheRestGoOn) {
    // Ends after a comma, so that each use can add its own column and keys.
    const std::string level = R"({"level":{"BoardSizeX":1,"BoardSizeY":2},)";
    std::istringstream input("\"\xff\n[]\n" + level + R"("column":0,"keys":["A"]})" + '\n' + level +
                             R"("column":0,"keys":["A","A","MINT","MINT"]})");
    std::ostringstream output;
    EXPECT_FALSE(SimulateLines(input, output));

    const auto answers = JsonLines(output.str());
    ASSERT_EQ(answers.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(answers[i].contains("error")) << answers[i];
    EXPECT_EQ(answers[3]["items"][0]["SubItemKeys"][2], "MINT");
}

} // namespace
} // namespace brivane
