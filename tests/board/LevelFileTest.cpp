/*
 * Feeds small JSON texts to the level reader and checks what comes back, what is refused and with
 * which words. Parse takes a level without a colour list, which ParsePlayable refuses, so the
 * error cases go through ParsePlayable. The last two tests look at a loaded level's validity,
 * board and goals.
 */
#include "Sketches.h"

#include "board/level/LevelFile.h"

#include <gmock/gmock.h>

namespace brivane {
namespace {

using enum ObjectiveType;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// Puts one item into a 2 by 2 level that is otherwise playable, so a refusal points at the item.
std::string WithItem(const std::string& item) {
    return R"({"BoardSizeX":2,"BoardSizeY":2,"JellyColorKeyInUses":["RED"],"Objectives":{"JELLY":1},"ItemDatas":[)" +
           item + "]}";
}

TEST(LevelFile, MembersAddToTheDefaultsAndSurviveWriting) {
    const std::string text = R"({"Unknown":[1],"BoardSizeX":3,"BoardSizeY":4,"LevelType":2,
        "Objectives":{"CANDY":1,"JELLY":2},"DepthPresetPercentages":{"7":0.1,"1":0},
        "ItemDatas":[{"ItemType":3,"GridPosition":{"y":1,"x":2,"magnitude":2.2},"SubItemKeys":["MINT"]}],
        "PresetSpawnBlocks":[["RED","RED","BLUE","CANDY"]]})";
    const DataLevel read = LevelFile::Parse(text, "a");

    // The same checks run on the level written out and read back, so Write must keep these values
    // too.
    for (const DataLevel& level : {read, LevelFile::Parse(LevelFile::Write(read), "b")}) {
        EXPECT_EQ(level.LevelType, LevelType::SUPER_HARD);
        EXPECT_EQ(level.Objectives, (ObjectiveCounts{{CANDY, 1}, {JELLY, 2}}));
        // Keys in the file replace or extend the default weights: 1 drops to 0, 7 is new, and 0,
        // 2, 3 and 4 keep their defaults.
        EXPECT_EQ(level.DepthPresetPercentages,
                  (WeightTable<int>{{0, 20}, {1, 0}, {2, 30}, {3, 15}, {4, 5}, {7, 0.1f}}));
        EXPECT_EQ(level.PresetSpawnBlocks, std::vector{BoardSketch::ParseKeys("rrb*")});
        ASSERT_EQ(level.ItemDatas.size(), 1u);
        EXPECT_EQ(level.ItemDatas[0].GridPosition, (Cell{2, 1}));
        EXPECT_EQ(level.keyTable.Name(level.ItemDatas[0].SubItemKeys.at(0)), "MINT");
    }
}

TEST(LevelFile, ABadFileGivesItsNameAndTheReason) {
    // 4294967297 is 2 to the power 32 plus 1, which would pass as 1 if it were cut to 32 bits. On
    // a 2 by 2 board x runs from 0 to 1, so x 2 is off it.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not JSON"},
        {"[]", "expected an object"},
        {std::string(100000, '['), "nested too deeply"},
        {R"({"MaxMove":"many"})", "MaxMove: expected a 32-bit integer"},
        {R"({"MaxMove":4294967297})", "MaxMove: expected a 32-bit integer"},
        {R"({"BoardSizeX":1000000})", "BoardSizeX: expected a size"},
        {R"({"BoardSizeY":-1})", "BoardSizeY: expected a size"},
        {"{}", "cannot be 0 by 0"},
        {R"({"Objectives":{"COINS":1}})", "Objectives.COINS: unknown value"},
        {R"({"DepthPresetPercentages":{"1":1e300}})", "expected a number"},
        {R"({"PresetSpawnBlocks":[["RED"]]})", "four keys"},
        {R"({"BoardSizeX":2,"BoardSizeY":2})", "JellyColorKeyInUses"},
        {WithItem(R"({"GridPosition":{"x":[]}})"), "ItemDatas[0].GridPosition.x"},
        {WithItem(R"({"ItemType":3,"GridPosition":{"x":2}})"), "off the board"},
        {WithItem("{}"), "no ItemType"},
        {WithItem(R"({"ItemType":"JELLY"})"), "four colour keys"},
        {WithItem(R"({"ItemType":2,"SubItemKeys":["RED"]})"), "four colour keys"},
        {WithItem(R"({"ItemType":1,"SubItemKeys":["A","A","A","A"]})"), "no piece called \"A\""},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT(
            [&] { LevelFile::ParsePlayable(bad.first, "bad.json"); },
            testing::ThrowsMessage<LevelError>(AllOf(StartsWith("bad.json: "), HasSubstr(bad.second))));
    }
}

TEST(DataLevel, IceWithoutKeysHoldsNoBlockEvenWhereItIsNotValid) {
    // Missing or null keys load but leave the level invalid, while an empty list is valid; the
    // three draw the same empty ice.
    const std::pair<std::string, bool> cases[] = {
        {"", false}, {R"(,"SubItemKeys":null)", false}, {R"(,"SubItemKeys":[])", true}};
    for (const auto& [keys, isValid] : cases) {
        const DataLevel level = LevelFile::ParsePlayable(WithItem(R"({"ItemType":2)" + keys + '}'), "ice");
        EXPECT_EQ(level.IsValid(), isValid) << keys;
        EXPECT_EQ(SketchOf(VirtualBoard(level)), ". . / @0 .") << keys;
    }
}

TEST(DataLevel, ObjectivesAreCutDownToWhatTheItemsOffer) {
    DataLevel level = Sketched("@1rr** @2 **rr");
    // Candy counts by piece: two blocks with one candy half each offer 2 of the 3 asked for.
    // WOODEN_BOX goes because the sketch has none, and JELLY keeps its 40.
    level.Objectives = {{CANDY, 3}, {WOODEN_BOX, 4}, {JELLY, 40}, {ICED_CONTAINER, 1}, {NONE, 1}};
    EXPECT_EQ(level.GetValidatedObjectives(),
              (ObjectiveCounts{{CANDY, 2}, {JELLY, 40}, {ICED_CONTAINER, 1}}));
}

} // namespace
} // namespace brivane
