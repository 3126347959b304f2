/*
 * Exercises the home hub: its pages, the order in which popups arrive, and what opens on the
 * return from a level. The tests queue popups, flight durations and icon hops through Requests()
 * and start the sequence with RunInturnAnimItems, or add actions to the display queue, which moves
 * on when the current action reports completion. Popups from both lines take turns on the screen.
 * Many steps end just before or just after an expected moment, so a changed delay in the hub means
 * changing them too.
 */
#include "framework/effects/EventItemAnimationBase.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/user/UserController.h"
#include "home/HomeModule.h"
#include "support/HomeActions.h"
#include "support/LevelPlayer.h"

namespace brivane {
namespace {

class Hub : public GameTest {
protected:
    HomeRequests& Requests() { return GetServices().home; }
    int Page() { return GetGame().Home().hub.HomeScreen().Scroller()->CurrentPage(); }
    bool IsBlocked() { return IsOpen("BlockUserInteraction"); }
};

TEST_F(Hub, TabsAndSwipesStayInStep) {
    LaunchAtLevel(21);
    const auto expectPage = [this](int page) {
        // Gives the glide time to end before the page is read. The loop then wants the tab of that
        // page selected and the other four not.
        Step(0.9);
        EXPECT_EQ(Page(), page);
        for (int tab = 0; tab < 5; ++tab)
            EXPECT_EQ(Find(QString("ScreenHomeController/tab%1").arg(tab))->property("selected").toBool(),
                      tab == page);
    };
    Drag({120, 300}, {400, 300});
    expectPage(0);
    Click("ScreenHomeController/tab4");
    expectPage(4);
    Drag({400, 800}, {120, 800});
    expectPage(4);
    Drag({120, 800}, {400, 800});
    expectPage(3);
    Requests().LerpToPage(2);
    expectPage(2);
}

TEST_F(Hub, PopupsWaitForTheFlightsThenComeOneAtATimeAndInputComesBack) {
    LaunchAtLevel(21);
    Requests().RunInturnAnimItems(0);
    EXPECT_FALSE(IsBlocked()) << "nothing was collected";

    Requests().AddConsumableFxDuration(1.2f);
    Requests().AddConsumableFxDuration(0.8f);
    Requests().QueuePopup(UITypeEvent::UIDailyReward);
    Requests().QueuePopup(UITypeEvent::UINoads);
    // The second call comes while the first sequence is pending and must not let both popups out.
    // The first one arrives between 0.75 and 0.9 s, sooner than the full 1.2 s of the longer
    // flight or the 2 s of both in a row.
    Requests().RunInturnAnimItems(2);
    Requests().RunInturnAnimItems(0);
    Step(0.75);
    EXPECT_TRUE(IsBlocked());
    EXPECT_FALSE(IsOpen("DailyRewardUI"));
    Step(0.15);
    EXPECT_TRUE(IsOpen("DailyRewardUI"));
    EXPECT_FALSE(IsOpen("NoAdsPopup"));
    // The next waits for this one to be closed, and leaves it free to be closed.
    Step(0.3);
    EXPECT_FALSE(IsOpen("NoAdsPopup"));
    EXPECT_FALSE(IsBlocked());
    Click("DailyRewardUI/close");
    // Input is blocked again as soon as the popup closes, which covers the gap of 0.25 to 0.3 s
    // before the next one.
    EXPECT_TRUE(IsBlocked());
    Step(0.25);
    EXPECT_FALSE(IsOpen("NoAdsPopup"));
    Step(0.05);
    EXPECT_TRUE(IsOpen("NoAdsPopup"));
    Step(0.3);
    EXPECT_FALSE(IsBlocked());
}

// An event's popup and one that waited for the return home take turns, whichever came first.
TEST_F(Hub, APopupOfTheDisplayQueueAndOneOfTheSequencerNeverShowTogether) {
    LaunchAtLevel(21);
    Step(1);
    ZLBasePopUp& eventStandIn = GetGame().Home().settings;
    const auto queueDisplayed = [&] {
        // The callback reports completion when the popup closes. Without it the display queue
        // would stay on this action, and the one added in the second round would not run.
        Requests().AddHomeDisplayAction(
            [&] { eventStandIn.Show([&] { Requests().OnCompleteCurrentHomeDisplayAction(); }); });
    };
    const auto queueSequenced = [&] {
        Requests().QueuePopup(UITypeEvent::UIDailyReward);
        Requests().RunInturnAnimItems(0);
    };
    for (const bool isDisplayedFirst : {true, false}) {
        SCOPED_TRACE(isDisplayedFirst);
        const char* first = isDisplayedFirst ? "UISetting" : "DailyRewardUI";
        const char* second = isDisplayedFirst ? "DailyRewardUI" : "UISetting";
        if (isDisplayedFirst) {
            queueDisplayed();
            queueSequenced();
        } else {
            queueSequenced();
            // Lets the sequencer begin first, so that the display action arrives while its popup
            // has the turn.
            Step(0.2);
            queueDisplayed();
        }
        Step(1);
        EXPECT_TRUE(IsOpen(first));
        EXPECT_FALSE(IsOpen(second));
        EXPECT_FALSE(IsBlocked());

        Click(QString(first) + "/close");
        Step(0.6);
        EXPECT_FALSE(IsOpen(first));
        EXPECT_TRUE(IsOpen(second));
        Click(QString(second) + "/close");
        Step(0.6);
        EXPECT_FALSE(IsBlocked());
    }
}

TEST_F(Hub, NothingOfHomeShowsOverALevel) {
    LaunchAtLevel(21);
    ClickHome(*this, "settings");
    Requests().QueuePopup(UITypeEvent::UIDailyReward);
    // The level starts before the sequence has shown its popup. The open settings and the queued
    // popup are both held back during the level and appear after the return.
    Requests().RunInturnAnimItems(1);
    EXPECT_FALSE(Requests().HasPlayedInGame());

    LevelPlayer play(*this);
    play.Start();
    Step(2);
    EXPECT_TRUE(Requests().HasPlayedInGame());
    for (const char* screen : {"ScreenHomeController", "UISetting", "DailyRewardUI", "BlockUserInteraction"})
        EXPECT_FALSE(IsOpen(screen)) << screen;

    play.WinAndGoHome();
    EXPECT_TRUE(IsOpen("UISetting"));
    EXPECT_TRUE(StepUntilShown("DailyRewardUI"));
    EXPECT_TRUE(ShowsText("LEVEL 22"));
}

TEST_F(Hub, TheFirstWinBringsJellyHomeAndTheArrowPointsAtBuild) {
    Save().SetInt("tutorial_done_DRAG_BLOCK", 1);
    Launch();
    EXPECT_FALSE(IsOpen("ScreenHomeController"));
    LevelPlayer play(*this);
    play.Settle();
    for (const int column : {0, 5, 4})
        play.Drop(column);
    play.WinAndGoHome();

    EXPECT_TRUE(ShowsText("LEVEL 2"));
    EXPECT_GT(Save().GetInt("BuildingFeatureCollectedIngredients"), 0);
    ASSERT_TRUE(StepUntilShown("TutorialArrowBox/arrow"));
    // The lesson is marked as done once the arrow shows, not when the player follows it. Of the
    // two clicks below, the first opens build mode and the second spends 5.
    EXPECT_EQ(Save().GetInt("tutorial_done_BUILDING_FEATURE_HOME"), 1);
    ClickHome(*this, "build");
    ClickHome(*this, "build");
    EXPECT_EQ(Save().GetInt("BuildingFeatureAmountOfIngredientSpentOnAnElement"), 5);
    EXPECT_FALSE(IsShown("TutorialArrowBox"));
}

TEST_F(Hub, ComingHomeOpensWhatTheNewLevelUnlocks) {
    // Each pair names the level reached by the win, so the game is launched one below it. The
    // popup must be absent before the win and again after a restart, which shows that it comes
    // once.
    const std::pair<int, QString> unlocks[] = {{3, "UnlockBoosterPopup"}, {4, "DailyRewardUI"},
                                               {6, "UnlockBoosterPopup"}, {9, "UnlockBoosterPopup"},
                                               {10, "PopupRate"},         {12, "UnlockBoosterPopup"},
                                               {15, "UnlockBoosterPopup"}};
    for (const auto& [level, popup] : unlocks) {
        SCOPED_TRACE(level);
        LaunchAtLevel(level - 1);
        EXPECT_FALSE(IsOpen(popup));
        LevelPlayer play(*this);
        play.Start();
        play.WinAndGoHome();
        ASSERT_TRUE(StepUntilShown(popup));
        Step(2);
        if (IsShown("claim"))
            Click("claim");
        Restart();
        EXPECT_FALSE(IsOpen(popup));
        Quit();
    }
}

TEST_F(Hub, EventIconsHopInTurnAndTheirHopsEndTogetherBeforeThePopups) {
    struct Icon : EventItemAnimationBase {
        Icon(HomeRequests& home, UITypeEvent type, std::vector<UITypeEvent>& hops)
            : EventItemAnimationBase(home, type), hops(hops) {}
        void AnimateItemJump() override { hops.push_back(typeEvent); }
        std::vector<UITypeEvent>& hops;
    };
    LaunchAtLevel(21);
    std::vector<UITypeEvent> hops;
    Icon race(GetServices().home, UITypeEvent::UIEventRace, hops);
    Icon spin(GetServices().home, UITypeEvent::UIEventSpin, hops);
    // Listed the other way round from the queueing below, to show that the queue decides who hops
    // first.
    GetGame().Home().hub.Sequencer().eventItemsAnimation = {&spin, &race};

    race.AddToQueue();
    spin.AddToQueue();
    Requests().AddItemFx(UITypeEvent::UIStreak, 0.5f);
    Requests().QueuePopup(UITypeEvent::UIDailyReward);
    Requests().RunInturnAnimItems(0);
    Step(0.05);
    EXPECT_THAT(hops, testing::ElementsAre(UITypeEvent::UIEventRace));
    Step(0.1);
    EXPECT_THAT(hops, testing::ElementsAre(UITypeEvent::UIEventRace, UITypeEvent::UIEventSpin))
        << "an item without an icon takes no turn";
    // Two turns of 0.1 s, then the longest hop (1.3 s) less 0.1 s for each item after the first.
    Step(1.05);
    // The item without an icon still counts here: 0.2 s of turns plus 1.3 s, less 0.1 s for each
    // of the two further items, makes 1.3 s. The checks fall at 1.2 and 1.35 s.
    EXPECT_FALSE(IsOpen("DailyRewardUI"));
    Step(0.15);
    EXPECT_TRUE(IsOpen("DailyRewardUI"));
    // The sequencer holds pointers to the two local icons, so they have to be taken out before the
    // icons are destroyed at the end of the test.
    GetGame().Home().hub.Sequencer().eventItemsAnimation.clear();
}

TEST_F(Hub, DisplayActionsRunOneAtATime) {
    hasWindow = false;
    LaunchAtLevel(21);
    std::vector<int> shown;
    // Reporting completion with nothing queued must not disturb the queue: action 1 still runs at
    // once, and 2 waits for the next report.
    Requests().OnCompleteCurrentHomeDisplayAction();
    for (const int id : {1, 2, 3})
        Requests().AddHomeDisplayAction([&shown, id] { shown.push_back(id); });
    EXPECT_THAT(shown, testing::ElementsAre(1));
    Requests().OnCompleteCurrentHomeDisplayAction();
    EXPECT_THAT(shown, testing::ElementsAre(1, 2));
}

TEST_F(Hub, TheNoAdsOfferComesAtExactMilestones) {
    struct Case {
        int milestone, shown;
        bool isBought, isOffered;
        int nextMilestone;
    };
    // The shown count has to equal the milestone, so 6 against 5 misses it. An offer sets the
    // count back to 0 and moves the milestone from 5 to 10, while 20 stays at 20. After the
    // purchase neither number changes.
    for (const Case& c : {Case{5, 5, false, true, 10},
                          {20, 20, false, true, 20},
                          {5, 6, false, false, 5},
                          {5, 5, true, false, 5}}) {
        Save().SetInt("MilestoneShowPopupNoads", c.milestone);
        Save().SetInt("InterstitialDisplayed", c.shown);
        Save().SetInt("NO_ADS_BUNDLE_PURCHASED", c.isBought);
        LaunchAtLevel(21);
        EXPECT_EQ(IsOpen("NoAdsPopup"), c.isOffered);
        EXPECT_EQ(Save().GetInt("InterstitialDisplayed"), c.isOffered ? 0 : c.shown);
        EXPECT_EQ(Save().GetInt("MilestoneShowPopupNoads"), c.nextMilestone);
        Quit();
    }
}

TEST_F(Hub, TheNoAdsOfferWaitsForTheGiftAndTheLessonOfTheNextLevel) {
    LaunchAtLevel(11);
    // Written after the launch, so that the offer cannot come before the level is played.
    Save().SetInt("InterstitialDisplayed", 5);
    LevelPlayer play(*this);
    play.Start();
    // Cleared after Start, so that the lesson still counts as open on the way home.
    Save().SetFlag("tutorial_done_TOOL_ITEM4", false);
    play.WinAndGoHome();
    ASSERT_TRUE(StepUntilShown("UnlockBoosterPopup/claim"));
    Step(2);
    EXPECT_FALSE(IsOpen("NoAdsPopup"));
    Click("UnlockBoosterPopup/claim");
    CollectReward(*this, "RewardPopup");
    EXPECT_FALSE(IsOpen("NoAdsPopup")) << "the shuffle is still to be learnt";

    Restart();
    EXPECT_FALSE(IsOpen("NoAdsPopup"));
    play.Start();
    play.WinAndGoHome();
    EXPECT_TRUE(StepUntil([this] { return IsOpen("NoAdsPopup"); }, 5));
}

TEST_F(Hub, TheRatePopupComesOnceAtLevelTen) {
    LaunchAtLevel(11);
    EXPECT_FALSE(IsOpen("PopupRate"));
    Quit();
    // Level 11 brought no popup, so it belongs to level 10 itself and not to all levels from there
    // on.
    LaunchAtLevel(10);
    Click("PopupRate/no");
    EXPECT_EQ(Save().GetInt("StatusShowRatePopup"), 1);
    Restart();
    EXPECT_FALSE(IsOpen("PopupRate"));
    EXPECT_FALSE(IsShown("testPanel"));
}

TEST_F(Hub, TheTestPanelReachesTheStarChest) {
    options.isDev = true;
    LaunchAtLevel(21);
    ClickHome(*this, "testPanel");
    Click("levelInput");
    Type("2000x");
    Click("SetCurrentLevel");
    EXPECT_EQ(GetServices().user.CurrentLevel(), 21);
    PressKey(Qt::Key_Backspace);
    Click("SetCurrentLevel");
    EXPECT_TRUE(ShowsText("LEVEL 2000"));
    GetGame().Home().starChest.OpenChest();
    Step(0.2);
    EXPECT_TRUE(ShowsText("Not enough stars!"));

    Click("pointsInput");
    Type("35");
    Click("AddStars");
    GetGame().Home().testPanel->HideQuietly();
    // The 35 stars pay for two chests and leave 5, so the two cost 30 together. Coins are read
    // anew for each chest, which holds between 100 and 500.
    for (int chest = 0; chest < 2; ++chest) {
        const int coins = GetServices().resources.GetCoinQuantity();
        Click("StarChestButton");
        CollectReward(*this, "OpenChestPopup");
        EXPECT_THAT(GetServices().resources.GetCoinQuantity() - coins,
                    testing::AllOf(testing::Ge(100), testing::Le(500)));
    }
    EXPECT_TRUE(ShowsText("5/30", "StarChestButton"));
    EXPECT_EQ(Save().GetInt("STAR_CHEST_OPEN_CHEST_COUNT"), 2);
}

TEST_F(Hub, ALockedStarChestDoesNotOpen) {
    hasWindow = false;
    // Stars are not what is lacking, as 35 paid for two chests above; the level, one short of
    // 2000, keeps the chest shut.
    Save().SetInt("STAR_CHEST_CURRENT_POINT", 50);
    LaunchAtLevel(1999);
    GetGame().Home().starChest.OpenChest();
    EXPECT_FALSE(IsOpen("OpenChestPopup"));
    EXPECT_EQ(Save().GetInt("STAR_CHEST_OPEN_CHEST_COUNT"), 0);
}

} // namespace
} // namespace brivane
