/*
 * Plays the potion event through its popup and its controller, from the tutorial to the chest and
 * the next opening. A pick costs a point; right potions stay in their slots, a full row is judged,
 * and a solved order moves on to the next stage. Progress lives in the save, which is why the
 * tests restart the game or edit saved keys to see what is kept.
 */
#include "LiveEventTest.h"

#include "framework/save/SaveLoadGameData.h"

namespace brivane {
namespace {

using testing::ElementsAre;

class PotionCraftEvent : public LiveEventTest {
protected:
    void SetUp() override {
        LaunchWithOnly("Potion Craft");
        // Fixes the solution before the event starts, so that the tests know which picks are right
        // and which are wrong.
        GetServices().save.SetCorrectPotionOrder({0, 1, 2});
        Tap("PotionCraftEventButton");
        Tap("StartEventPopup/start");
        Step(2);
        Tap("PotionTutorialPopup/continue");
    }

    PotionCraftEventController& Craft() { return Live().potion; }

    /// Clicks the potions in quick succession and sits through the verdict.
    void Pick(const std::vector<int>& colors) {
        for (const int color : colors)
            Click(kPopup + QString("/potion%1").arg(color));
        // The close button is the sign that the verdict is over; clicks made before then could be
        // lost.
        ASSERT_TRUE(StepUntilShown(kPopup + "/close"));
        Step(0.6);
    }

    const QString kPopup = "PotionCraftEventPopup";
};

TEST_F(PotionCraftEvent, TheTutorialRecipeIsAlwaysRightAndReturnsAfterALongAbsence) {
    EXPECT_THAT(Texts(kPopup), testing::IsSupersetOf({"5", "Order 1"}));
    // Worked out before the picks, because solving the order moves ShownStage on to the next
    // reward.
    const int coins = Coins() + Craft().ShownStage().stageReward.quantity;
    // Not the saved solution 0, 1, 2, yet it wins, since the tutorial accepts the order the player
    // picks.
    Pick({2, 0, 1});
    EXPECT_TRUE(IsOpen("RewardPopup"));
    EXPECT_TRUE(ShowsText("Order 2", kPopup));
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Craft().InTutorial);

    // The days add up: the first restart comes 29 days after the tutorial and the second 31 days
    // after that.
    for (const auto& [days, isTaught] : {std::pair{29, false}, std::pair{31, true}}) {
        clock.Advance(std::chrono::days{days});
        Restart();
        Craft().PopupEvent().Show();
        EXPECT_EQ(IsOpen("PotionTutorialPopup"), isTaught) << days;
    }
}

TEST_F(PotionCraftEvent, RightPotionsStayAndARepeatedFailureIsRefunded) {
    Craft().InTutorial = false;
    // Only the 0 is in its place, so it stays and the other slots go back to -1, which means
    // empty. Three picks leave 2 of the 5 points.
    Pick({0, 2, 1});
    EXPECT_THAT(Craft().CurrentOrder(), ElementsAre(0, -1, -1));
    // With the kept 0 this makes 0, 2, 1 again. The two points spent come back because that order
    // has already failed, so the balance is still 2.
    Pick({2, 1});
    EXPECT_EQ(Toast(), "Wrong order!");
    EXPECT_EQ(Craft().PotionPoint(), 2);

    Save().SetInt("POTION_CRAFT_EVENT_POINT", 1);
    // The single point pays for the first 1, which is right and stays. The next pick finds no
    // points, so no new failure is recorded.
    Pick({1, 1, 2});
    EXPECT_EQ(Toast(), "Not enough points!");

    Restart();
    EXPECT_THAT(Craft().CurrentOrder(), ElementsAre(0, 1, -1));
    EXPECT_THAT(Craft().FailHistoryData().failedOrders, ElementsAre(ElementsAre(0, 2, 1)));
    EndLevels(false);
    EndLevels(true);
    EXPECT_EQ(Craft().PotionPoint(), Live().potionConfig.pointsPerWin);
    Tap("PotionCraftEventButton");
    Pick({2});
    EXPECT_EQ(Craft().CurrentStage(), 1);
}

TEST_F(PotionCraftEvent, TheChestIsPaidOnceAndTheNextOpeningRestocksTheShelf) {
    Tap(kPopup + "/close");
    Craft().AddPotionPoint(100);
    while (!Craft().AllStagesCompleted())
        for (const int color : Craft().CorrectOrder())
            ASSERT_TRUE(Craft().TryPickPotion(color));
    const int points = Craft().PotionPoint();
    // With the stages done a pick is refused and costs nothing.
    EXPECT_FALSE(Craft().TryPickPotion(0));
    EXPECT_EQ(Craft().PotionPoint(), points);
    EXPECT_TRUE(ShowsText("!", "PotionCraftEventButton"));

    const int coins = Coins() + Live().potionConfig.finalReward.Rewards()[0].quantity;
    Tap("PotionCraftEventButton");
    const QObject* popup = Find(kPopup)->property("viewModel").value<QObject*>();
    EXPECT_TRUE(popup->property("chestClaimable").toBool());
    Tap(kPopup + "/chest");
    EXPECT_FALSE(Craft().TryReceiveChestReward());
    EXPECT_FALSE(popup->property("chestClaimable").toBool());
    EXPECT_EQ(Coins(), coins);
    Step(3);
    Tap("RewardPopup/continue");
    Tap(kPopup + "/close");
    EXPECT_FALSE(ShowsText("!", "PotionCraftEventButton"));

    // Long enough for the event to open anew, with 5 points and the first order again.
    clock.Advance(std::chrono::days{200});
    PlayLevel(true);
    Tap("StartEventPopup/start");
    EXPECT_THAT(Texts(kPopup), testing::IsSupersetOf({"5", "Order 1"}));
    EXPECT_TRUE(IsShown(kPopup + "/potion0"));
    EXPECT_FALSE(IsOpen("PotionTutorialPopup"));
}

TEST_F(PotionCraftEvent, LeftOverPointsGetOneVisitAfterTheEnd) {
    Tap(kPopup + "/close");
    clock.Advance(Live().potionConfig.duration);
    PlayLevel(true);
    Tap("PotionCraftEventButton");
    Pick({1});
    EXPECT_EQ(Craft().PotionPoint(), 4);
    Tap(kPopup + "/close");
    // Four points remain, but the one visit after the end has been used, so the button goes.
    PlayLevel(true);
    EXPECT_FALSE(IsShown("PotionCraftEventButton"));
}

TEST_F(PotionCraftEvent, AStageSavedWithoutASolutionIsDealtAgain) {
    // 40 is no potion, and the second key makes the solution repeat its 0. The stage is dealt
    // again with empty slots and some order of the three potions.
    Save().SetInt("POTION_CRAFT_CURRENT_COLOR_0", 40);
    Save().SetInt("POTION_CRAFT_CORRECT_COLOR_1", 0);
    Restart();
    Tap("PotionCraftEventButton");
    EXPECT_THAT(Craft().CurrentOrder(), ElementsAre(-1, -1, -1));
    EXPECT_THAT(Craft().CorrectOrder(), testing::UnorderedElementsAre(0, 1, 2));
}

} // namespace
} // namespace brivane
