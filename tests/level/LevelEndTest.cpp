/*
 * Plays levels through to a win, a loss, a bought continue, a replay or a quit, and checks what
 * that leaves in coins, hearts, streak, level number and board. Play launches the game, subscribes
 * to the end and continue events, lays out a text sketch with fixed blocks and starts; the tests
 * then drop blocks by column, click popups by path and step time forward. The events collect in
 * ends and continues, which shows whether something was reported twice. The last two tests restart
 * the game around a win to check that rewards are neither lost nor paid again.
 */
#include "engine/Scheduler.h"
#include "framework/requests/HomeRequests.h"
#include "framework/requests/PiggyBankRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/user/PlayerDataManager.h"
#include "framework/user/UserController.h"
#include "level/LevelModule.h"
#include "level/dice/DiceController.h"
#include "level/flow/GameController.h"
#include "level/input/InputController.h"
#include "store/StoreModule.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"
#include "support/StoreActions.h"

namespace brivane {
namespace {

using enum ObjectiveType;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Rows run from top to bottom, cells from left to right. A red block dropped in column 0 meets the
// one lying there and takes two from the jelly objective, so an objective of 2 is won by that
// single drop.
constexpr auto kOneRed = ". . .\n. . .\n. . .\nrrrr . .";
// Column 0 has one free cell left. A red block dropped there matches neither blue nor green and
// fills the top row, which loses the level for want of space.
constexpr auto kNearlyFull = ". . .\nbbbb . .\ngggg . .";

class LevelEnd : public GameTest {
protected:
    // The launch comes first because the scope is built on the running game's scheduler, and the
    // listeners are added before the start so that they miss no event. A second call replaces the
    // scope, but ends and continues keep what they hold; a test that plays in a loop has to clear
    // them.
    void Play(std::string_view sketch, const LevelFixture& fixture, int level = 2) {
        LaunchAtLevel(level);
        listening.emplace(GetServices().scheduler);
        listening->Listen(Flow().OnLevelEnd, [this](LevelEndResult end) { ends.push_back(end.isPlayerWin); });
        listening->Listen(Flow().OnLevelContinue, [this] { ++continues; });
        play.UseLevel(sketch, fixture);
        play.Start();
    }
    /// Its one move is wasted; a second would win.
    void RunOutOfMoves(int level = 2) {
        Play(kOneRed, {.moves = 1, .objectives = {{JELLY, 2}}, .presets = {"bbbb", "rrrr"}}, level);
        play.Drop(2);
        play.WaitFor("PopupOutOfMove");
    }
    void Open(const QString& button, const char* popup) {
        Click(button);
        play.WaitFor(popup);
    }

    GameController& Flow() { return *play.Level().game; }
    int Stock(ResourceType type) { return GetServices().resources.GetResourceQuantity(type); }
    // SetResourceQuantity takes a change, not a total: to get from 5 hearts to 2 it must be given
    // -3.
    void SetStock(ResourceType type, int amount) {
        GetServices().resources.SetResourceQuantity(amount - Stock(type), type);
    }
    int Coins() { return Stock(ResourceType::COIN); }
    int Hearts() { return Stock(ResourceType::HEART); }

    LevelPlayer play{*this};
    std::optional<Scope> listening;
    // One entry per end event, true for a win. A loss that is continued and then won reads false,
    // true.
    std::vector<bool> ends;
    int continues = 0;
};

TEST_F(LevelEnd, AWinPaysOnceAndTheLevelStaysOver) {
    options.isDev = true;
    Save().SetInt("Winstreak", 1);
    Play(kOneRed, {.objectives = {{JELLY, 2}}, .presets = {"rrrr"}}, 16);
    // Set once the level has started, so that a heart taken by the start cannot blur the count:
    // the win alone turns 2 into 3.
    SetStock(ResourceType::HEART, 2);
    const int coins = Coins();
    int jellyPayments = 0;
    // Added to the scope that Play made; before Play there is none to add to.
    listening->Listen(GetServices().home.UpdateProgressBuilding, [&](int) { ++jellyPayments; });

    play.Drop(0);
    ASSERT_TRUE(StepUntilShown("UIGamePlay/levelComplete"));
    PressKey(Qt::Key_Space);
    play.WaitFor("UIWin");
    // Leaves time for a second payment or a second end event to turn up before the counts are
    // read.
    Step(4);
    EXPECT_EQ(play.Level().input->View(), nullptr);
    EXPECT_THAT(ends, ElementsAre(true));
    EXPECT_EQ(jellyPayments, 1);
    EXPECT_EQ(Hearts(), 3);
    EXPECT_EQ(Save().GetInt("Winstreak"), 2);
    EXPECT_THAT(Texts("UIWin"), IsSupersetOf({"Level 17", "50", "150", "+200"}));

    Click("UIWin/next");
    // Next pays the plain 50. The 200 on the screen is the video's, which the next test collects.
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_FALSE(IsOpen("UIGamePlay") || IsOpen("UIWin"));
    // The win is logged under the raised number: the level that began as 16 is reported as 17.
    EXPECT_THAT(LoggedEvents(*this), IsSupersetOf({"Init_Level_16", "Win_Level_17", "UIWin_Next"}));
}

TEST_F(LevelEnd, TheWinBonusNeedsTheWholeVideoAndHomeLearnsOfTheUnlock) {
    Play(kOneRed, {});
    std::vector<UITypeEvent> queued;
    listening->Listen(GetServices().home.QueuePopup, [&](UITypeEvent popup) { queued.push_back(popup); });
    const int coins = Coins();
    play.Win();

    Click("UIWin/bonus");
    // A skipped video pays nothing and leaves the button there for another try.
    SkipAd(*this);
    EXPECT_EQ(Coins(), coins);
    Step(5);
    Click("UIWin/bonus");
    WatchAd(*this);
    // The base 50 and the bonus 200 arrive together, without a click on Next.
    EXPECT_EQ(Coins(), coins + 250);
    // The win raises level 2 to 3, the level at which the in-game booster is unlocked.
    EXPECT_THAT(queued, testing::Contains(UITypeEvent::UIUnlockBoosterIngame));
    EXPECT_FALSE(Flow().IsLevelStarted());
}

TEST_F(LevelEnd, FiveMovesAreSoldAfterAPauseAndCanWinTheLevel) {
    Play(kOneRed, {.moves = 1, .objectives = {{JELLY, 2}}, .presets = {"bbbb", "rrrr"}});
    play.Drop(2);
    ASSERT_TRUE(StepUntil([&] { return IsOpen("PopupOutOfMove"); }));
    // Times count from the frame in which the popup opens: at 1.45 seconds the announcement still
    // stands, and by 1.8 the offer and its price can be read.
    Step(1.45);
    EXPECT_TRUE(IsShown("PopupOutOfMove/announcement"));
    Step(0.35);
    EXPECT_THAT(Texts("PopupOutOfMove"),
                IsSupersetOf({"Continue with <color=#6D55FF>+5</color> Moves", "1500"}));

    // One coin short of the price, so the button opens the shop and takes nothing.
    SetStock(ResourceType::COIN, 1499);
    Click("PopupOutOfMove/coin");
    Step(0.5);
    Click("ShopPanel/close");
    EXPECT_EQ(Coins(), 1499);

    SetStock(ResourceType::COIN, 1500);
    // The point is looked up once, beforehand, because the first click may take the button away.
    // The second click then lands on the same spot, and a double tap must still buy a single
    // continue.
    const QPoint button = CentreOf("PopupOutOfMove/coin");
    ClickAt(button);
    ClickAt(button);
    Step(0.2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(ShowsText("5", "UIGamePlay/moves"));
    EXPECT_EQ(continues, 1);

    // The second preset is red and lands on the red block. The earlier loss stays in ends, since
    // it was reported before the continue was bought.
    play.Drop(0);
    play.WaitFor("UIWin");
    EXPECT_THAT(ends, ElementsAre(false, true));
}

TEST_F(LevelEnd, TheVideoGivesCoinsOrTheContinueAsConfigured) {
    Play(kOneRed, {.moves = 1});
    // A reference into the live store settings, so each assignment below changes what the next
    // popup offers. A positive value is paid out in coins and leaves the popup open, 0 makes the
    // video give the continue itself, and -1 hides the video.
    int& offer = GetGame().Store().ads.bonusGoldAds;
    const int coins = Coins();
    offer = 300;
    play.Drop(2);
    play.WaitFor("PopupOutOfMove");
    Click("PopupOutOfMove/video");
    WatchAd(*this);
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_TRUE(IsOpen("PopupOutOfMove"));

    // The 0 comes last so that the loop ends with a popup whose video can be clicked below.
    for (const int next : {-1, 0}) {
        offer = next;
        Flow().ReplayLevel();
        play.Settle();
        play.Drop(2);
        play.WaitFor("PopupOutOfMove");
        EXPECT_EQ(IsShown("PopupOutOfMove/video"), next == 0);
    }
    Click("PopupOutOfMove/video");
    WatchAd(*this);
    EXPECT_EQ(Flow().Moves(), 5);
    EXPECT_FALSE(IsOpen("PopupOutOfMove"));
    // The coins of the first video bought nothing yet.
    EXPECT_EQ(continues, 1);
}

TEST_F(LevelEnd, ClearingTwoRowsResumesPlay) {
    Play(kNearlyFull, {.presets = {"rrrr"}});
    SetStock(ResourceType::COIN, 1500);
    play.Drop(0);
    play.WaitFor("PopupOutOfSpace");
    EXPECT_TRUE(ShowsText("Continue by removing <color=#6D55FF>+2</color> rows"));
    Click("PopupOutOfSpace/coin");
    ASSERT_TRUE(StepUntil([&] { return !Flow().IsLevelOver(); }));
    play.Settle();
    // The two upper rows went, and red and blue with them; green stays at the bottom.
    EXPECT_EQ(play.Board(), ". . .\n. . .\ngggg . .\n");
    play.Drop(2);
    // The level began with 20 moves and two were played. Cleared rows bring no moves of their own.
    EXPECT_EQ(Flow().Moves(), 18);
}

TEST_F(LevelEnd, ClearingTwoRowsCanWinTheLevelOnce) {
    // Pieces removed by clearing the rows count towards the objective, so with a target of 1 the
    // continue itself wins the level.
    Play(kNearlyFull, {.objectives = {{JELLY, 1}}, .presets = {"rrrr"}});
    SetStock(ResourceType::COIN, 1500);
    play.Drop(0);
    play.WaitFor("PopupOutOfSpace");
    Click("PopupOutOfSpace/coin");
    play.WaitFor("UIWin");
    // Time for a second win to show itself; it would add to ends or raise the level to 4.
    Step(5);
    EXPECT_THAT(ends, ElementsAre(false, true));
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(GetServices().user.CurrentLevel(), 3);
}

TEST_F(LevelEnd, BothFailuresAtOnceOfferMovesAndLevelOneCountsThem) {
    // The red block uses up the last move and fills the top row at once, and the popup about moves
    // takes precedence. Level 1 displays infinity, yet its moves run out all the same.
    Play(kNearlyFull, {.moves = 1, .presets = {"rrrr"}}, 1);
    EXPECT_TRUE(IsShown("UIGamePlay/infinity"));
    EXPECT_FALSE(IsShown("UIGamePlay/moves"));
    play.Drop(0);
    play.WaitFor("PopupOutOfMove");
}

// The last move also filled the top row: the five moves bought come with room for all five.
TEST_F(LevelEnd, MovesBoughtOverAFullTopRowClearItsTwoRowsAndCanAllBePlayed) {
    // Red causes the loss; the other five blocks are for the five moves bought.
    Play(kNearlyFull, {.moves = 1, .presets = {"rrrr", "bbbb", "yyyy", "pppp", "oooo", "bbbb"}});
    GetGame().Store().ads.bonusGoldAds = 0;
    play.Drop(0);
    play.WaitFor("PopupOutOfMove");
    EXPECT_THAT(Texts("PopupOutOfMove"),
                IsSupersetOf({"Continue with <color=#6D55FF>+5</color> Moves", "1500"}));
    Click("PopupOutOfMove/video");
    WatchAd(*this);
    ASSERT_TRUE(StepUntil([&] { return !Flow().IsLevelOver(); }));
    play.Settle();
    EXPECT_EQ(play.Board(), ". . .\n. . .\ngggg . .\n");
    EXPECT_EQ(Flow().Moves(), 5);
    EXPECT_EQ(continues, 1);

    // The blocks fall as blue, yellow, pink, orange, blue. Columns 1 and 2 get two each and column
    // 0 gets one on top of the green, so two rows are full and the top one stays free. The two
    // blues touch only at a corner, so nothing matches and the board can be predicted.
    for (const int column : {1, 2, 1, 2, 0}) {
        ASSERT_FALSE(IsOpen("PopupOutOfSpace") || IsOpen("PopupOutOfMove")) << column;
        play.Drop(column);
    }
    play.WaitFor("PopupOutOfMove");
    EXPECT_EQ(Flow().Moves(), 0);
    EXPECT_FALSE(IsOpen("PopupOutOfSpace"));

    // With room left, the moves come alone.
    Click("PopupOutOfMove/video");
    WatchAd(*this);
    ASSERT_TRUE(StepUntil([&] { return !Flow().IsLevelOver(); }));
    play.Settle();
    EXPECT_EQ(play.Board(), ". . .\nbbbb pppp oooo\ngggg bbbb yyyy\n");
}

TEST_F(LevelEnd, ABlockWaitingAtTheLossCannotBeDroppedUntilTheContinue) {
    hasWindow = false;
    Play(kOneRed, {.moves = 3, .presets = {"bbbb"}});
    // The loss is forced with three moves unspent, while the blue block is waiting to be dropped.
    Flow().LoseLevel();
    play.Release(2);
    // A drop would have cost a move, so an unchanged 3 shows that the release was ignored.
    EXPECT_EQ(Flow().Moves(), 3);

    play.WaitFor("PopupOutOfMove");
    Flow().AddMove(5);
    play.Drop(2);
    // The waiting block was not used up by the loss: it is the blue one that lands in column 2.
    EXPECT_EQ(play.Board(), ". . .\n. . .\n. . .\nrrrr . bbbb\n");
}

TEST_F(LevelEnd, GivingUpAStreakIsWarnedOfAndReplayTakesAHeart) {
    // One short of the first tier, whose extra moves would postpone the loss.
    Save().SetInt("Winstreak", 1);
    RunOutOfMoves(16);
    // Raised after the loss, so that the warning has a streak of 3 to show although the level was
    // started on 1.
    Save().SetInt("Winstreak", 3);
    Open("PopupOutOfMove/close", "PopupWarningWinStreak");
    EXPECT_EQ(Find("streakBar")->property("streak"), 3);
    EXPECT_EQ(Find("streakBar")->property("milestone"), 2);
    Click("PopupWarningWinStreak/no");
    // Declining leads back to the popup about moves, and closing that must bring up the warning
    // again.
    Step(0.25);
    Open("PopupOutOfMove/close", "PopupWarningWinStreak");

    const int coins = Coins();
    Open("PopupWarningWinStreak/giveUp", "UILose");
    EXPECT_THAT(Texts("UILose"), IsSupersetOf({"-50", "-1", "REPLAY"}));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Save().GetInt("Winstreak", -1), 0);
    // The -50 is just displayed; opening the screen takes no coins.
    EXPECT_EQ(Coins(), coins);

    // Without a heart the replay asks for one instead of starting. With 2 it starts, leaves 1, and
    // the level has its single move back.
    SetStock(ResourceType::HEART, 0);
    Open("UILose/replay", "AddHeartPopup");
    Click("AddHeartPopup/close");
    SetStock(ResourceType::HEART, 2);
    Click("UILose/replay");
    EXPECT_EQ(Hearts(), 1);
    EXPECT_EQ(Flow().Moves(), 1);
    EXPECT_FALSE(IsOpen("UILose"));
}

TEST_F(LevelEnd, KeepItPaysAndGoesHome) {
    RunOutOfMoves();
    SetStock(ResourceType::HEART, 2);
    const int coins = Coins();
    // With no streak at stake, closing goes straight to the losing screen, without the warning.
    Open("PopupOutOfMove/close", "UILose");
    Click("UILose/keepIt");
    WatchAd(*this);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(Hearts(), 3);
    EXPECT_FALSE(IsOpen("UIGamePlay") || IsOpen("UILose"));
}

TEST_F(LevelEnd, SettingsFreezeACascadeAndQuittingLeavesTimeRunning) {
    Play(kOneRed, {.presets = {"rrrr"}});
    // Released without waiting for the match, so that the settings open in the middle of it.
    play.Release(0);
    Click("PopupSetting/settings");
    Step(2);
    // Two seconds later nothing has been counted. With time running the match would have taken
    // two, as the 97 at the end of this test shows.
    EXPECT_EQ(Flow().GetObjectiveRemain(JELLY), 99);
    Click("PopupSetting/sound");
    EXPECT_EQ(Save().GetInt("SoundSetting", -1), 0);

    Open("PopupSetting/quit", "PopupQuit");
    EXPECT_THAT(Texts("PopupQuit"), IsSupersetOf({"x0", "-1"}));
    Click("PopupQuit/no");
    Step(0.5);
    // With unlimited hearts no heart was taken, so quitting loses none.
    GetServices().resources.ReceiveResourceReward({{ResourceType::INFI_HEART, 30}}, false, false);
    Open("PopupSetting/quit", "PopupQuit");
    EXPECT_THAT(Texts("PopupQuit"), testing::Not(testing::Contains("-1")));
    Click("PopupQuit/giveUp");
    EXPECT_FALSE(IsOpen("UIGamePlay"));
    // The settings had stopped time. If quitting left it stopped, the next level would stand
    // still, so one is played below to prove that it moves.
    EXPECT_EQ(GetServices().scheduler.TimeScale(), 1);
    EXPECT_THAT(ends, testing::IsEmpty());

    Step(3);
    play.Start();
    play.Drop(0);
    EXPECT_EQ(Flow().GetObjectiveRemain(JELLY), 97);
}

// Closes the game at six moments between the raise of the level and the return home. Whatever the
// moment, the next start must find the win paid in full, and a further start must add nothing.
TEST_F(LevelEnd, AWinLeftBeforeNextIsPaidOnceAtTheNextStart) {
    // The waits capture this by reference and read it when called, so the loop must point it at
    // the current level's dice before it calls them.
    const DiceController* dice = nullptr;
    const std::vector<std::pair<const char*, std::function<void()>>> moments = {
        {"as the win raises the level", [] {}},
        {"a frame later", [&] { StepFrame(); }},
        {"during the banner", [&] { Step(1.5); }},
        {"as the dice's first coin lands",
         [&] { EXPECT_TRUE(StepUntil([&] { return dice->CoinCollected(); })); }},
        {"on the win screen", [&] { play.WaitFor("UIWin"); }},
        {"after Next",
         [&] {
             play.WaitFor("UIWin");
             Step(1);
             Click("UIWin/next");
         }},
    };
    for (const auto& [moment, wait] : moments) {
        SCOPED_TRACE(moment);
        Play(kOneRed, {.objectives = {{JELLY, 2}}, .presets = {"rrrr"}});
        dice = play.Level().dice.get();
        const int coins = Coins();
        const int piggy = GetServices().piggyBank.PiggyCoin();
        play.Level().dice->CollectDice(200);
        play.Release(0);
        // The raise of the level is the common starting point from which every wait is measured.
        ASSERT_TRUE(StepUntil([&] { return GetServices().user.CurrentLevel() == 3; }));
        wait();
        // The events have counted the win already.
        EXPECT_THAT(ends, ElementsAre(true));
        ends.clear();
        // The subscriptions are let go before the game they belong to is restarted.
        listening.reset();
        // Read before the restart, while the level that owns the dice is still there.
        const int earned = WinReward::kBaseCoins + dice->CoinCollected();
        // The first start may have a payment to make up; the second shows that it is not made
        // twice.
        for (int start = 0; start < 2; ++start) {
            Restart();
            EXPECT_EQ(Coins(), coins + earned);
            // The piggy bank gains three times the earnings, but stops at its maximum.
            EXPECT_EQ(GetServices().piggyBank.PiggyCoin(),
                      std::min(piggy + 3 * earned, GetServices().piggyBank.PiggyMaxCoin()));
            EXPECT_EQ(GetServices().user.CurrentLevel(), 3);
        }
        Quit();
    }
}

// The first win is measured in frames; five more are then cut off on either side of the moments
// found. Jelly and level must be saved together: if the last jelly fell at frame 100 and the level
// rose at 130, closing at 129 would keep neither and closing at 130 both.
TEST_F(LevelEnd, AGameClosedAroundTheWinKeepsItsJellyOnlyWithTheNextLevel) {
    const auto jelly = [this] { return GetServices().playerData.BFGetCollectedIngredients(); };
    const auto level = [this] { return GetServices().user.CurrentLevel(); };
    const auto win = [&] {
        Play(kOneRed, {.objectives = {{JELLY, 2}}, .presets = {"rrrr"}});
        // Release rather than Drop, so that the frames are counted from the very moment of the
        // drop.
        play.Release(0);
    };

    // Frames from the drop to the last jelly, and to the raise of the level.
    win();
    const int before = jelly();
    int frames = 0;
    // Both loops share the limit of 600 frames, so a level that is never won fails an assertion
    // instead of hanging the test.
    for (; Flow().GetObjectiveRemain(JELLY) > 0 && frames < 600; ++frames)
        StepFrame();
    const int wonAt = frames;
    for (; level() == 2 && frames < 600; ++frames)
        StepFrame();
    const int raisedAt = frames;
    ASSERT_EQ(level(), 3);
    const int paid = jelly() - before;
    // If the win paid nothing, the two outcomes compared below would look the same.
    ASSERT_GT(paid, 0);
    ASSERT_LT(wonAt, raisedAt);
    Quit();

    for (const int closedAt : {wonAt, wonAt + 1, raisedAt - 1, raisedAt, raisedAt + 1}) {
        SCOPED_TRACE(closedAt);
        win();
        const int start = jelly();
        for (int frame = 0; frame < closedAt; ++frame)
            StepFrame();
        Restart();
        EXPECT_EQ(level(), closedAt < raisedAt ? 2 : 3);
        EXPECT_EQ(jelly() - start, closedAt < raisedAt ? 0 : paid);
        Quit();
    }
}

} // namespace
} // namespace brivane
