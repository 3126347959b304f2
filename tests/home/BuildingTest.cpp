/*
 * Plays the building feature through the home screen and compares the save with what the player
 * sees. Balance and progress are written to the save before the launch, then the build button is
 * pressed. Spending is saved at once, while the fill, the shrinking button and the chest follow
 * seconds later, so several tests close, restart or click again in between.
 */
#include "app/GameWindow.h"
#include "framework/resources/GameResourceManager.h"
#include "home/HomeModule.h"
#include "support/HomeActions.h"

namespace brivane {
namespace {

constexpr auto kBalance = "BuildingFeatureCollectedIngredients";
// Returns to 0 when the element in progress is complete. After 23 ingredients against a cost of 20
// it therefore reads 3, the part paid into the next element.
constexpr auto kSpent = "BuildingFeatureAmountOfIngredientSpentOnAnElement";

class Building : public GameTest {
protected:
    BuildingFeature& Feature() { return GetGame().Home().building; }
    float Fill(int element) {
        return (*Feature().controller.EntityIsBuilding().Elements())[element].Progress();
    }
    int Page() { return GetGame().Home().hub.HomeScreen().Scroller()->CurrentPage(); }
    int Coins() { return GetServices().resources.GetCoinQuantity(); }

    void StartBuilding(int balance) {
        Save().SetInt(kBalance, balance);
        LaunchAtLevel(21);
        ClickHome(*this, "build");
    }

    /// The first entity lacks 5 ingredients.
    void StartOneStepFromTheEnd() {
        // Elements 0 to 4 are done and 20 is already paid into the sixth, so one press of 5
        // finishes the entity and leaves 45 of the 50.
        FinishElements(*this, 0, 5);
        Save().SetInt(kSpent, 20);
        StartBuilding(50);
    }
};

// A negative counter is taken as 0. The first two elements cost 20 and 10, so 34 covers both, and
// one step of 5 brings the counter to 5 rather than -495.
TEST_F(Building, ADamagedSpentCounterSwallowsNoIngredients) {
    hasWindow = false;
    Save().SetInt(kSpent, -500);
    Save().SetInt(kBalance, 34);
    LaunchAtLevel(21);
    BuildingFeatureEntity& entity = Feature().controller.EntityIsBuilding();
    EXPECT_EQ(entity.QuantityElementCanBuild(), 2);
    entity.BuildEntity();
    EXPECT_EQ(Save().GetInt(kSpent), 5);
}

TEST_F(Building, AHeldPressSpendsTheBalanceInStepsAndTheFillSurvivesARestart) {
    StartBuilding(23);
    EXPECT_FALSE(IsShown("ScreenHomeController/play"));
    EXPECT_FALSE(IsShown("ScreenHomeController/tab0"));
    GetGame().Home().hub.HomeScreen().OnClickPlay();
    EXPECT_FALSE(IsOpen("SelectBoosterPopup")) << "a level cannot start in build mode";
    Drag({500, 400}, {40, 400});
    EXPECT_EQ(Page(), 1);

    Press(CentreOf("build"));
    // The press itself takes the first 5 of the 23, and each further 0.1 s takes another. The last
    // step takes the 3 that remain, so the balance stops at 0.
    for (const int balance : {18, 13, 8, 3, 0}) {
        EXPECT_EQ(Save().GetInt(kBalance), balance);
        Step(0.1);
    }
    EXPECT_EQ(Fill(0), 0) << "nothing has landed yet";
    Step(2.5);
    EXPECT_FALSE(IsOpen("UIIntroGetIngredient"));
    Release(CentreOf("build"));
    EXPECT_EQ(Save().GetInt("BuildingFeatureStatusCompleteElement_0_0"), 1);
    // Element 0 took 20 of the 23. The other 3 went into element 1, which costs 10, hence its fill
    // of 0.3 after the restart.
    EXPECT_EQ(Save().GetInt(kSpent), 3);
    EXPECT_EQ(Fill(0), 1);
    EXPECT_TRUE(ShowsText("21%", "BuildingFeatureUI"));

    ClickHome(*this, "build");
    Click("UIIntroGetIngredient/play");
    EXPECT_FALSE(Feature().screen.IsActive());
    EXPECT_TRUE(IsOpen("SelectBoosterPopup"));

    Restart();
    EXPECT_FLOAT_EQ(Fill(1), 0.3f);
    EXPECT_TRUE(ShowsText("21%", "build"));
}

TEST_F(Building, ACancelledPressStopsSpending) {
    StartBuilding(100);
    Press(CentreOf("build"));
    // Takes the mouse from the button without a release. Had the hold gone on, the next second
    // would have spent far more than 5.
    Window().mouseGrabberItem()->ungrabMouse();
    Step(1);
    EXPECT_EQ(Save().GetInt(kBalance), 95);
}

TEST_F(Building, AFinishedEntityPaysOnceUnlocksItsAvatarAndGivesWayToTheNext) {
    StartOneStepFromTheEnd();
    const int coins = Coins();
    Click("build");
    Step(2.7);
    // The chest opens between 2.7 and 2.9 s after the click, and the reward is marked as received
    // before the player collects it.
    EXPECT_FALSE(IsOpen("OpenChestPopup"));
    Step(0.2);
    EXPECT_TRUE(IsOpen("OpenChestPopup"));
    EXPECT_EQ(Save().GetInt("BuildingFeatureStatusReceiveRewards_0"), 1);
    CollectReward(*this, "OpenChestPopup");
    EXPECT_TRUE(ShowsText("NEXT", "build"));
    EXPECT_EQ(Feature().buildButton.GetNode()->ScaleX(), 1);
    EXPECT_TRUE(IsShown("openGift"));

    Restart();
    ClickHome(*this, "build");
    EXPECT_EQ(Feature().buildButton.Shortfall()->Value(), 0);
    // This press moves on to the next entity. The coins show that the restart brought no second
    // chest, and the balance of 45 that moving on is free.
    ClickHome(*this, "build");
    EXPECT_EQ(Coins(), coins + 100);
    // The bar runs back for the next entity in the same form as it fills.
    EXPECT_TRUE(StepUntil([this] { return ShowsText("0%", "BuildingFeatureUI"); }, 2));
    EXPECT_EQ(Save().GetInt("BuildingFeatureStatusBuildingEntity_1"), 1);
    EXPECT_EQ(Save().GetInt(kBalance), 45);

    ClickHome(*this, "close");
    ClickHome(*this, "avatar");
    EXPECT_TRUE(IsShown("choice6"));
    EXPECT_FALSE(IsShown("choice7"));
}

TEST_F(Building, ClosingBeforeTheChestLeavesAUsableButtonAndOneChest) {
    // Before the button shrinks, while it does, and after.
    for (const double wait : {0.1, 1.5, 2.5}) {
        SCOPED_TRACE(wait);
        // The save outlives Quit, so the marks left by the previous round have to be cleared.
        Save().SetInt("BuildingFeatureStatusCompleteElement_0_5", 0);
        Save().SetInt("BuildingFeatureStatusReceiveRewards_0", 0);
        StartOneStepFromTheEnd();
        const int coins = Coins();
        Click("build");
        Step(wait);
        Click("BuildingFeatureUI/close");
        Step(3);
        EXPECT_EQ(Feature().buildButton.GetNode()->ScaleX(), 1);
        EXPECT_TRUE(ShowsText("NEW", "build"));
        EXPECT_EQ(Coins(), coins);

        ClickHome(*this, "build");
        Click("build");
        CollectReward(*this, "OpenChestPopup");
        EXPECT_EQ(Coins(), coins + 100);
        Quit();
    }
}

TEST_F(Building, AChestTakenEarlyIsNotPaidAgainWhenTheLastPieceLands) {
    StartOneStepFromTheEnd();
    const int coins = Coins();
    Click("build");
    // The second click opens the chest while the last piece is in flight. The 3 s below run past
    // the moment when it would have opened by itself.
    Click("build");
    CollectReward(*this, "OpenChestPopup");
    Step(3);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Feature().buildButton.GetNode()->ScaleX(), 1);
}

TEST_F(Building, AfterTheLastEntityNothingMovesOn) {
    // Entities 0 to 8 are finished, and entity 9 has its elements done and its reward taken, so
    // the 50 ingredients have nowhere to go.
    FinishEntities(*this, 9);
    FinishElements(*this, 9, 8);
    Save().SetInt("BuildingFeatureStatusReceiveRewards_9", 1);
    StartBuilding(50);
    Click("build");
    EXPECT_TRUE(ShowsText("Coming soon."));
    EXPECT_EQ(Save().GetInt("BuildingFeatureStatusCompleteEntity_9"), 0);
    EXPECT_FALSE(Feature().buildButton.HasBadge());
}

TEST_F(Building, ASpentCounterBeyondTheCostDoesNotBlockTheElement) {
    Save().SetInt(kSpent, 500);
    StartBuilding(5);
    Click("build");
    // The element costs 20. What the counter holds beyond that is dropped, not carried into the
    // next element.
    EXPECT_EQ(Save().GetInt("BuildingFeatureStatusCompleteElement_0_0"), 1);
    EXPECT_EQ(Save().GetInt(kSpent), 0);
}

TEST_F(Building, TheCollectionPaysEachGiftOnceAndPresentsFinishedEntities) {
    FinishEntities(*this, 4);
    LaunchAtLevel(21);
    ClickHome(*this, "tab2");
    EXPECT_TRUE(ShowsText("4/10"));
    EXPECT_EQ((*Feature().controller.Entities()[0].Elements())[5].Progress(), 1);
    const int coins = Coins();
    Click("gift");
    CollectReward(*this, "OpenChestPopup");
    EXPECT_EQ(Save().GetInt("BuildingFeatureStatusReceiveBonusGift_1"), 1);
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(ShowsText("BUILD", "build"));

    ClickHome(*this, "tab2");
    Click("gift");
    EXPECT_FALSE(IsOpen("OpenChestPopup"));
    EXPECT_EQ(Coins(), coins + 500);

    ClickHome(*this, "entity1");
    EXPECT_TRUE(ShowsText("Cloud Cupcake", "BuildingFeatureUI"));
    EXPECT_FALSE(IsShown("build"));
    ClickHome(*this, "BuildingFeatureUI/close");
    EXPECT_EQ(Page(), 2);
    // Looking at entity 1 was temporary: closing it returns to entity 4, the one being built after
    // 0 to 3.
    EXPECT_EQ(Feature().controller.ShownEntity()->EntityId(), 4);
}

TEST_F(Building, TheTierBadgesFollowTheCount) {
    struct Case {
        int completed, firstBadge, lit;
        float fill;
        int gifts;
    };
    hasWindow = false;
    // Four badges make a row. With 4 finished it still starts at 1 and is full; with 5 it starts
    // at 5 with one lit. The fill spans the three gaps between badges, so 3 lit give 2/3. One gift
    // waits for each full four. The counts rise, so no case needs a finished entity undone.
    for (const Case& c :
         {Case{0, 1, 0, 0, 0}, {3, 1, 3, 2 / 3.f, 0}, {4, 1, 4, 1, 1}, {5, 5, 1, 0, 1}, {8, 5, 4, 1, 2}}) {
        SCOPED_TRACE(c.completed);
        FinishEntities(*this, c.completed);
        LaunchAtLevel(21);
        BuildingFeatureUICollection& collection = Feature().collection;
        EXPECT_EQ(collection.Tiers()->Rows().front().number, c.firstBadge);
        EXPECT_EQ(std::ranges::count(collection.Tiers()->Rows(), true,
                                     &BuildingFeatureEntityTierCompleted::reached),
                  c.lit);
        EXPECT_FLOAT_EQ(collection.TierFill(), c.fill);
        EXPECT_EQ(collection.GiftsWaiting(), c.gifts);
        Quit();
    }
}

} // namespace
} // namespace brivane
