/*
 * Drives a running level through its four in-game tools, the dice paid out on a win and the
 * developer panel, checking board, stock, moves and popups. A typical test enters a level from a
 * text sketch, taps a tool and a cell, then either settles the level and compares board text or
 * steps by seconds to look into the middle of an action. Cells are written {column, row}, counted
 * from the left and from the bottom, while sketches list the top row first.
 */
#include "framework/resources/GameResourceManager.h"
#include "framework/user/UserController.h"
#include "level/LevelModule.h"
#include "level/board/BoardController.h"
#include "level/combo/ComboController.h"
#include "level/dice/DiceController.h"
#include "level/dice/DicePanel.h"
#include "level/flow/GameController.h"
#include "level/hud/UIGamePlay.h"
#include "level/stage/PropLayer.h"
#include "level/tools/ToolItemButton.h"
#include "store/StoreModule.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"

#include <numeric>

namespace brivane {
namespace {

using enum ResourceType;

// Four letters fill one cell, so bbgg at {1, 1} holds two colours. The digit in #1 at {2, 1} and
// @2yyyy at {3, 1} drops by one per hit, as the expected boards below show with #0 and @1.
constexpr auto kMixed = R"(
    .     .     .     .     .
    .     .     .     .     .
    .     oooo  pppp  .     .
    rrrr  bbgg  #1    @2yyyy  vvvv
    gggg  yyyy  oooo  bbbb  rrrr)";

// Dice and TestPanel are aliases of this fixture, so a change to its starting level or stock
// reaches those suites too.
class Tools : public GameTest {
protected:
    // Stocks two of each in-game tool, so a test expects 1 left after a use and 2 after a refusal.
    void Enter(const char* sketch, const LevelFixture& fixture = {}) {
        LaunchAtLevel(13);
        for (const ResourceType tool : GameGlobalConfig::TOOLS_USED_INGAME)
            GetServices().resources.SetResourceQuantity(2, tool);
        play.UseLevel(sketch, fixture);
        play.Start();
    }

    // A tool takes two taps: its button opens UIUseBooster, then a tap on the board picks the
    // target cell.
    void Aim(ResourceType tool, Cell cell) {
        Click("UIGamePlay/" + ResourceTypeName(tool));
        ClickAt(play.PointOf(cell));
    }

    int Stock(ResourceType tool) { return GetServices().resources.GetResourceQuantity(tool); }
    // Asks the item on the view board, which lets a test catch cells emptying one after another
    // while an action is still running.
    bool IsEmptied(Cell cell) { return play.Level().board->GetViewBoard().Item(cell).Item()->IsEmpty(); }
    // Entries may be inactive, so the count goes by IsActive and not by the number of entries.
    auto PropsInPlay() {
        return std::ranges::count_if(play.Level().props->Props().Entries(), &Node::IsActive);
    }

    LevelPlayer play{*this};
};

TEST_F(Tools, TheHammerStrikesItsPlusAtOnceAndCostsNoMove) {
    Enter(kMixed);
    Aim(TOOL_ITEM1, {1, 1});
    EXPECT_EQ(Stock(TOOL_ITEM1), 1);
    // The strike has to fall between 1.15 s and 1.15 + 0.15 = 1.30 s after the tap, although the
    // stock has already dropped from 2 to 1.
    Step(1.15);
    EXPECT_FALSE(IsEmptied({1, 1}));
    Click("UIGamePlay/TOOL_ITEM2");
    EXPECT_FALSE(IsOpen("UIUseBooster")) << "the board is busy";
    Step(0.15);
    EXPECT_TRUE(IsEmptied({1, 1}) && IsEmptied({0, 1}) && IsEmptied({1, 2}) && IsEmptied({1, 0}));

    play.Settle();
    EXPECT_THAT(play.Board(), testing::EndsWith(". . pppp . .\n. . #0 @2yyyy vvvv\ngggg . oooo bbbb rrrr\n"));
    EXPECT_EQ(play.Level().game->Moves(), 20);
    // The plus around {1, 1} holds five pieces of jelly: rrrr, oooo and yyyy give one each and
    // bbgg gives two, one per colour. The hit that turns #1 into #0 is not part of this count.
    EXPECT_EQ(play.Level().game->GetObjectiveRemain(ObjectiveType::JELLY), 99 - 5);
    EXPECT_EQ(PropsInPlay(), 0);
}

TEST_F(Tools, TheBowTakesWhatItPassesAndHitsEachObstacleOnce) {
    Enter(kMixed);
    // The aim is at the right end, yet {0, 1} must empty while {4, 1} is still full: the bow
    // crosses the whole row from the left, whichever of its cells is tapped.
    Aim(TOOL_ITEM2, {4, 1});
    ASSERT_TRUE(StepUntil([&] { return IsEmptied({0, 1}); }));
    EXPECT_FALSE(IsEmptied({4, 1}));
    play.Settle();
    // Row 1 loses its jelly, #1 and @2 each drop by exactly one, and the oooo from {1, 2} falls
    // into the gap at {1, 1}.
    EXPECT_THAT(play.Board(),
                testing::EndsWith(". . pppp . .\n. oooo #0 @1yyyy .\ngggg yyyy oooo bbbb rrrr\n"));
}

TEST_F(Tools, TheCannonClearsFromTheBottomWhileTheBarIsAway) {
    Enter(kMixed);
    // The tapped cell is itself empty, since only the column matters. {1, 0} must go before {1,
    // 2}, and neighbouring columns, #1 included, stay untouched.
    Aim(TOOL_ITEM3, {1, 3});
    ASSERT_TRUE(StepUntil([&] { return IsEmptied({1, 0}); }));
    EXPECT_FALSE(IsEmptied({1, 2}));
    EXPECT_EQ(play.Level().ui->ContentBottom()->Y(), -500);
    play.Settle();
    EXPECT_THAT(play.Board(),
                testing::EndsWith(". . pppp . .\nrrrr . #1 @2yyyy vvvv\ngggg . oooo bbbb rrrr\n"));
    EXPECT_EQ(play.Level().ui->ContentBottom()->Y(), 0);
}

TEST_F(Tools, ACascadeAfterAToolIsNoCombo) {
    Enter(". .\nrrrr .\nbbbb .\nrrrr gggg");
    // Removing bbbb from row 1 drops the upper rrrr onto the lower one, and the two clear each
    // other. That follow-up match must leave the consecutive count at 0.
    Aim(TOOL_ITEM2, {0, 1});
    play.Settle();
    EXPECT_THAT(play.Board(), testing::EndsWith(". .\n. gggg\n"));
    EXPECT_EQ(play.Level().combo->ConsecutiveCount(), 0);
}

TEST_F(Tools, TheShuffleMovesOnlyJelly) {
    Enter(". . . .\nrrrr bbbb gggg yyyy\n#1 @2pppp oooo vvvv");
    const std::string before = play.Board();
    Click("UIGamePlay/TOOL_ITEM4");
    play.Settle();
    EXPECT_NE(play.Board(), before);
    // Comparing the text as a permutation shows that no piece was added, lost or cleared. The next
    // check pins #1 and @2pppp to their places.
    EXPECT_TRUE(std::ranges::is_permutation(play.Board(), before));
    EXPECT_THAT(play.Board(), testing::HasSubstr("\n#1 @2pppp "));
    EXPECT_EQ(Stock(TOOL_ITEM4), 1);
}

TEST_F(Tools, RefusalsCostNothing) {
    // Only rrrr is free to move here, so a shuffle has nothing to exchange and is refused.
    Enter(". . .\n. . .\nrrrr #1 @2bbbb");
    Click("UIGamePlay/TOOL_ITEM4");
    EXPECT_TRUE(ShowsText("Not available!"));
    // The sketch has three rows, 0 to 2, so row 4 lies off the board; the tap there closes the
    // aiming window without spending the hammer.
    Aim(TOOL_ITEM1, {0, 4});
    EXPECT_FALSE(IsOpen("UIUseBooster"));
    Click("UIGamePlay/TOOL_ITEM1");
    Click("UIUseBooster/close");
    EXPECT_FALSE(IsOpen("UIUseBooster"));
    EXPECT_EQ(Stock(TOOL_ITEM1) + Stock(TOOL_ITEM4), 4);
    EXPECT_EQ(play.Level().game->Moves(), 20);

    GetServices().resources.SetResourceQuantity(-2, TOOL_ITEM2);
    EXPECT_TRUE(IsShown("UIGamePlay/TOOL_ITEM2/plus"));
    Click("UIGamePlay/TOOL_ITEM2");
    EXPECT_TRUE(IsOpen("BuyToolBoosterPopup"));
}

TEST_F(Tools, ReplayingInMidActionLeavesNothingBehind) {
    Enter(kMixed);
    const std::string fresh = play.Board();
    for (const ResourceType tool : {TOOL_ITEM1, TOOL_ITEM2, TOOL_ITEM3}) {
        Aim(tool, {1, 1});
        // 1.28 s lies inside the 1.15 to 1.30 s window of the hammer's strike, so the replay cuts
        // in around the hit. The bow is interrupted earlier, at 0.7 s.
        Step(tool == TOOL_ITEM2 ? 0.7 : 1.28);
        play.Level().game->ReplayLevel();
        EXPECT_EQ(PropsInPlay(), 0);
        // Three more seconds give leftovers of the interrupted action time to show up; a late hit
        // would make the board differ from the fresh one.
        Step(3);
        EXPECT_EQ(play.Board(), fresh);
        EXPECT_FALSE(play.Level().board->IsBusy());
    }
}

TEST_F(Tools, ThePlainButtonOnlySpends) {
    Enter(kMixed);
    LevelModule& module = play.Level();
    Services& services = GetServices();
    ToolItemButton bow(services, services.resources, services.user, GetGame().Store().buyToolBoosterPopup,
                       *module.tools, TOOL_ITEM2);
    // Two clicks take the stock only from 2 to 1, so just one of these two levels lets the button
    // spend. The board must stay idle, because this button sets off no action.
    for (const int level : {5, 6}) {
        GetServices().user.SetCurrentLevel(level);
        bow.OnClick();
    }
    EXPECT_EQ(Stock(TOOL_ITEM2), 1);
    EXPECT_FALSE(play.Level().board->IsBusy());
}

using Dice = Tools;

TEST_F(Dice, EachHundredPointsRollsADieThatPaysItsFace) {
    Enter(kMixed);
    Aim(TOOL_ITEM1, {1, 1});
    play.Settle();
    // At one die per hundred points, 200 points give the two active props expected below.
    play.Level().dice->CollectDice(200);
    // Every count the reward row shows, which must only ever go up by the coins that land.
    std::vector<int> shown;
    const DicePanel& panel = *play.Level().ui->Dice();
    // Only consecutive repeats are dropped, so a count that fell back or skipped a number would
    // still show up in the list.
    QObject::connect(&panel, &DicePanel::changed, [&] {
        const int reward = panel.property("reward").toInt();
        if (panel.property("showsReward").toBool() && reward > 0 && (shown.empty() || shown.back() != reward))
            shown.push_back(reward);
    });
    play.Level().game->WinLevel();
    ASSERT_TRUE(StepUntil([&] { return ShowsText("Reward"); }));
    Step(1.4);

    // The last character of a die's art is its face. The faces are added up here, while both dice
    // are still active props, and serve as the expected payout.
    int faces = 0;
    for (const Prop& die : play.Level().props->Props().Entries())
        faces += die.IsActive() ? die.Art().right(1).toInt() : 0;
    EXPECT_EQ(PropsInPlay(), 2);
    play.WaitFor("UIWin");
    EXPECT_EQ(play.Level().dice->CoinCollected(), faces);
    // Faces 3 and 5, for example, make 8, so the row must have shown 1, 2, up to 8, one coin at a
    // time, and the win pays 50 + 8 = 58.
    std::vector<int> landed(faces);
    std::iota(landed.begin(), landed.end(), 1);
    EXPECT_EQ(shown, landed);
    Step(2);
    EXPECT_TRUE(ShowsText(QString::number(50 + faces), "UIWin"));
}

TEST_F(Dice, PointsCollectedInARowKeepClearOfEachOther) {
    Enter(kMixed);
    DiceController& dice = *play.Level().dice;
    for (int i = 0; i < 6; ++i)
        dice.CollectDice(10);
    // Apart by more than the text's height wherever two can still be read.
    constexpr float kTextHeight = 44;
    // Starts far above any real gap, so the first measured pair replaces it.
    float closest = 1e6f;
    for (double time = 0; time < 1.2; time += kFrame) {
        std::vector<float> heights;
        for (const FxArchiveDice& popup : dice.Popups().Entries())
            if (popup.IsActive() && popup.Opacity() > 0.3f)
                heights.push_back(popup.Position().y);
        // Once sorted, the smallest gap is always between neighbours, so comparing adjacent
        // heights covers every pair. A frame with fewer than two readable popups changes nothing.
        std::ranges::sort(heights);
        for (size_t i = 1; i < heights.size(); ++i)
            closest = std::min(closest, heights[i] - heights[i - 1]);
        StepFrame();
    }
    EXPECT_GT(closest, kTextHeight);
}

TEST_F(Dice, WithTooFewPointsOrNoRoomTheWinPaysFifty) {
    struct Case {
        const char* board;
        int points;
    };
    LaunchAtLevel(13);
    // The first case is one point short of a die at 99. The other two have points for three dice
    // but boards that offer no room for them.
    for (const auto [board, points] :
         {Case{kMixed, 99}, Case{". .\nrrrr bbbb", 300}, Case{"#1 .\n. bbbb", 300}}) {
        play.UseLevel(board);
        play.Start();
        play.Level().dice->CollectDice(points);
        play.Win();
        EXPECT_EQ(play.Level().dice->CoinCollected(), 0) << board;
        play.Level().game->GoBackToHome();
    }
}

using TestPanel = Tools;

TEST_F(TestPanel, IsThereOnlyForDevelopers) {
    Enter(kMixed);
    EXPECT_FALSE(IsShown("Cheat"));
    // The option is changed between two runs: Enter launches the game again, and the panel is then
    // expected.
    Quit();

    options.isDev = true;
    Enter(kMixed);
    Click("Cheat/toggle");
    Click("Cheat/HackBoosters");
    EXPECT_EQ(Stock(START_BOOSTER4), 10);
    Click("Cheat/PreviousLevel");
    EXPECT_EQ(GetServices().user.CurrentLevel(), 12);
    Click("Cheat/WinLevel");
    play.WaitFor("UIWin");
}

} // namespace
} // namespace brivane
