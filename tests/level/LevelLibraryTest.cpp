/*
 * Checks how level numbers map to level files and how the game copes with files it cannot use. A
 * replaced reader feeds the text in, so no real file has to be broken. An unusable level must lead
 * back home with an error, while single bad items are dropped and the rest stays playable.
 */
#include "framework/requests/HomeRequests.h"
#include "level/LevelModule.h"
#include "level/flow/GameController.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"

namespace brivane {
namespace {

using LevelFiles = HeadlessGameTest;

TEST(LevelNumbers, ReplayTheLaterFilesPastTheLast) {
    // Numbers below 1 fall back to file 1. Up to 199 a level has its own file; after that 200, 201
    // and 202 go to 194, 157 and 120.
    for (const auto& [level, file] :
         {std::pair{-3, 1}, {0, 1}, {199, 199}, {200, 194}, {201, 157}, {202, 120}, {1000, 72}})
        EXPECT_EQ(LevelLibrary::FileNumberOf(level), file) << level;
}

TEST_F(LevelFiles, OneThatCannotBePlayedLeadsBackHome) {
    LaunchAtLevel(57);
    GameController& flow = *GetGame().Level().game;
    Scope scope(GetServices().scheduler);
    int returns = 0;
    scope.Listen(GetServices().home.EnterHome, [&] { ++returns; });

    // In turn: no file, JSON that holds no level, text cut off in the middle, and a level with
    // nothing but its moves.
    const std::pair<std::optional<QByteArray>, QString> cases[] = {
        {std::nullopt, "File not found in Resources: "},
        {"null", "Error parsing file: "},
        {"{\"MaxMove\": ", "Error reading file: "},
        {"{\"MaxMove\": 5}", "Error reading file: "},
    };
    for (const auto& [text, error] : cases) {
        flow.levels.SetReader([text = text](const QString&) { return text; });
        flow.StartLevel();
        Step(0.5);
        EXPECT_TRUE(log.TakeError(error + "DataLevels/DataLevel_57"));
        EXPECT_FALSE(flow.IsLevelStarted());
        EXPECT_FALSE(IsOpen("UIGamePlay"));
        // Home is entered exactly once per case; the exchange also resets the counter for the next
        // one.
        EXPECT_EQ(std::exchange(returns, 0), 1);
    }
}

TEST_F(LevelFiles, BadItemsAreSkippedAndNotAskedFor) {
    LaunchAtLevel(2);
    LevelPlayer play(*this);
    play.Level().game->levels.SetReader([](const QString&) {
        return QByteArray(R"({"MaxMove": 9, "BoardSizeX": 5, "BoardSizeY": 2, "JellyColorKeyInUses": ["RED"],
          "Objectives": {"WOODEN_BOX": 2},
          "ItemDatas": [
            {"ItemType": 7, "GridPosition": {"x": 0, "y": 0}},
            {"ItemType": "WOODEN_BOX", "GridPosition": {"x": 9, "y": 0}},
            {"ItemType": "JELLY", "GridPosition": {"x": 1, "y": 0}, "SubItemKeys": ["RED", "RED", "RED", "TEAL"]},
            {"ItemType": "ICED_CONTAINER", "ItemLevel": 8, "GridPosition": {"x": 2, "y": 0}},
            {"ItemType": "ICED_CONTAINER", "GridPosition": {"x": 3, "y": 0}, "SubItemKeys": ["RED"]},
            {"ItemType": "WOODEN_BOX", "ItemLevel": -1, "GridPosition": {"x": 4, "y": 0}}]})");
    });
    play.Start();

    // Columns 0 and 1 stay empty because their items are bad. Levels out of range are pulled in
    // rather than refused: 8 becomes @2 and -1 becomes #0.
    EXPECT_EQ(play.Board(), ". . . . .\n. . @2 @0 #0\n");
    // Two boxes are asked for, but the one at column 9 lies off a board five wide, so one remains
    // to be collected.
    EXPECT_EQ(play.Level().game->GetObjectiveRemain(ObjectiveType::WOODEN_BOX), 1);
    for (const char* cell : {"(0, 0)", "(9, 0)", "(1, 0)"})
        EXPECT_TRUE(log.TakeError(cell));
    // With red alone, a block split into several shapes cannot be coloured, so the block may be a random one.
    log.TakeError("Failed to GetSubItemKeys, get random instead");
}

} // namespace
} // namespace brivane
