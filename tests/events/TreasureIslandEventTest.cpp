/*
 * Plays the Treasure Island event through its popup, from the search for players to the shared
 * prize. The fixture has already started the search when a test begins, and the tests then win or
 * lose levels. The controller's stage and number of players left are checked against the popup's
 * text, the saved values and the coin balance.
 */
#include "LiveEventTest.h"

namespace brivane {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class TreasureIslandEvent : public LiveEventTest {
protected:
    void SetUp() override {
        LaunchWithOnly("Treasure Island");
        Tap("TreasureIslandEventButton");
        Tap(kPopup + "/start");
    }

    void FinishMatching() {
        // The search ends between 2.4 and 2.7 seconds in, as the first test shows, so a shorter
        // step would leave no continue button to tap.
        Step(2.7);
        Tap(kPopup + "/continue");
        Tap(kPopup + "/close");
    }

    TreasureIslandEventController& Island() { return Live().island; }

    const QString kPopup = "TreasureIslandEventPopup";
};

TEST_F(TreasureIslandEvent, SevenWinsThinTheCrowdAndPayAShareOnce) {
    Step(2.4);
    EXPECT_FALSE(IsShown(kPopup + "/continue"));
    Step(0.3);
    EXPECT_TRUE(ShowsText("100/100", kPopup));
    Tap(kPopup + "/continue");
    EXPECT_TRUE(ShowsText("0/7", kPopup));

    for (int stage = 1; stage < kIslandStages; ++stage) {
        Tap(kPopup + "/close");
        const int before = Island().PlayersLeft();
        PlayLevel(true);
        // Six wins at 10 to 15 players each leave 10 to 40 of the 100, so the last win still has
        // players to drop before it lands on 6 to 8.
        EXPECT_THAT(before - Island().PlayersLeft(), AllOf(Ge(10), Le(15)));
        EXPECT_TRUE(ShowsText(QString("%1/7").arg(stage), kPopup));
        EXPECT_TRUE(ShowsText(QString("%1/100").arg(Island().PlayersLeft()), kPopup));
    }
    Tap(kPopup + "/close");
    EndLevels(true);
    EXPECT_THAT(Island().PlayersLeft(), AllOf(Ge(6), Le(8)));

    Live().islandConfig.rewardCoin = 1000;
    // Anything from 6 to 8 may be left here, so 7 is written over it to fix the share: 1000 / 7 =
    // 142.86, paid as 142.
    Save().SetInt("TREASURE_ISLAND_EVENT_PLAYERS_LEFT", 7);
    const int coins = Coins();
    PlayLevel(false);
    ASSERT_TRUE(StepUntilShown(kPopup + "/win"));
    EXPECT_THAT(Texts(kPopup + "/win"), testing::IsSupersetOf({"7/100", "142"}));
    Restart();
    Tap("TreasureIslandEventButton");
    EXPECT_TRUE(IsShown(kPopup + "/start"));
    EXPECT_EQ(Coins(), coins + 142);
}

TEST_F(TreasureIslandEvent, OneLossEndsTheMatchUnlessUndone) {
    FinishMatching();
    EndLevels(true, 2);
    const int players = Island().PlayersLeft();
    EndLevels(false);
    Island().OnPlayerContinueLevel();
    EXPECT_EQ(Island().CurrentLevel(), 3);
    EXPECT_EQ(Island().PlayersLeft(), players);

    PlayLevel(false);
    // The default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(Save().GetInt("TREASURE_ISLAND_EVENT_CURRENT_LEVEL", -1), 0);
    EXPECT_FALSE(IsShown(kPopup + "/close"));
    ASSERT_TRUE(StepUntilShown(kPopup + "/lose"));
    Step(0.4);
    Tap(kPopup + "/continue");
    EXPECT_FALSE(IsOpen(kPopup) || Island().IsEventStarted());
}

TEST_F(TreasureIslandEvent, ANewOpeningLeavesTheOldMatchAlone) {
    FinishMatching();
    EndLevels(true, 2);
    clock.Advance(std::chrono::days{200});
    PlayLevel(true);
    EXPECT_TRUE(IsShown(kPopup + "/start"));
    // Until start is tapped in the new opening, wins count for neither match, so the level stays
    // at 3.
    EndLevels(true);
    EXPECT_EQ(Island().CurrentLevel(), 3);
}

TEST_F(TreasureIslandEvent, AWinNeverShownIsPaidInTheNextOpening) {
    FinishMatching();
    EndLevels(true, kIslandStages);
    // Read after the last win but before any payment, so a share paid twice or not at all shows in
    // the final balance.
    const int coins = Coins() + Island().PrizeShare();
    clock.Advance(std::chrono::days{200});
    Restart();
    Tap("TreasureIslandEventButton");
    ASSERT_TRUE(StepUntilShown(kPopup + "/win"));
    Tap(kPopup + "/close");
    Tap("TreasureIslandEventButton");
    EXPECT_TRUE(IsShown(kPopup + "/start"));
    EXPECT_EQ(Coins(), coins);
}

TEST_F(TreasureIslandEvent, ARemovedEventIsOutOfPlayUntilSetUpAgain) {
    Island().RemoveEvent();
    PlayLevel(true);
    EXPECT_FALSE(IsOpen(kPopup) || IsShown("TreasureIslandEventButton"));
    EXPECT_EQ(Island().CurrentLevel(), 1);

    Island().InitEvent();
    EXPECT_TRUE(log.TakeError("init event"));
    PlayLevel(true);
    EXPECT_TRUE(ShowsText("1/7", kPopup));
}

} // namespace
} // namespace brivane
