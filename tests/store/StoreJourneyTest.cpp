/*
 * Clicks through the shop, the refill of tools, ads, the rating popup and failing services in a
 * game window on simulated time. The tests launch at a chosen level, drive the screens by paths of
 * object names, and then check resources, saved values, logged events or what is on screen. Play
 * inside a level goes through one LevelPlayer bound to the same harness, so the game has to be
 * launched before it is asked to start or win.
 */
#include "StoreTest.h"
#include "support/LevelPlayer.h"

namespace brivane {

namespace {

using enum ResourceType;

/// The store as the home screen and the level lead to it.
class StoreJourney : public StoreTest {
protected:
    // The 0.6 seconds are 36 frames, in which a popup can finish opening or closing. Without them
    // the next click could land on whatever still covers its target.
    void ClickAndWait(const QString& path) {
        Click(path);
        Step(0.6);
    }

    void WinAndPressNext() {
        play.Start();
        play.Win();
        Step(3);
        Click("UIWin/next");
    }

    LevelPlayer play{*this};
};

TEST_F(StoreJourney, HomeLeadsToBothShopPagesAndToTheOffers) {
    LaunchAtLevel(11);
    Step(1);
    ClickAndWait("StarterBundleMenuButton");
    ClickAndWait("StarterBundlePopup/close");
    ClickAndWait("SpecialBundleMenuButton");
    ClickAndWait("SpecialAdsPopup/close");
    ClickAndWait("coinBar");
    ASSERT_TRUE(IsShown("ShopPanel/more"));
    ClickAndWait("ShopPanel/close");

    // A swipe to the right brings in the shop page of the home screen. Unlike the ShopPanel behind
    // the coin bar, it has no "more" button.
    Drag({120, 480}, {500, 480});
    Step(1);
    EXPECT_FALSE(IsShown("more"));
    Click("ShopPage/bundle200/buy");
    ConfirmPurchase(*this);
    EXPECT_EQ(Count(COIN), 2000);
    EXPECT_FALSE(IsShown("bundle200"));
}

TEST_F(StoreJourney, PlayWithoutAHeartOffersHearts) {
    LaunchAtLevel(5);
    Step(1);
    SetCount(HEART, 0);
    ClickAndWait("play");
    ClickAndWait("SelectBoosterPopup/play");
    EXPECT_TRUE(IsShown("AddHeartPopup/bundle1"));
    ClickAndWait("AddHeartPopup/close");
    EXPECT_FALSE(IsOpen("AdBanner"));
}

TEST_F(StoreJourney, AnEmptyToolIsRefilledInTheLevelWhileTheBannerStepsAside) {
    LaunchAtLevel(5);
    SetCount(TOOL_ITEM1, 0);
    // One coin short of the price of 300: the first try to buy leads to the shop and leaves the
    // tool at 0. With exactly 300 the same button works and the coins end at 0.
    SetCount(COIN, 299);
    play.Start();
    Step(1);
    const QQuickItem* tool = Find("TOOL_ITEM1");
    const QQuickItem* strip = Find("AdBanner/strip");
    ASSERT_TRUE(tool && strip);
    // Scene y grows downwards, so the lower edge of the tool may at most touch the upper edge of
    // the banner.
    EXPECT_LE(tool->mapToScene({0, tool->height()}).y(), strip->mapToScene({}).y());

    ClickAndWait("TOOL_ITEM1");
    EXPECT_FALSE(IsOpen("AdBanner"));
    EXPECT_TRUE(ShowsText("300", "BuyToolBoosterPopup/buy"));
    ClickAndWait("BuyToolBoosterPopup/buy");
    ClickAndWait("ShopPanel/close");
    EXPECT_EQ(Count(TOOL_ITEM1), 0);

    SetCount(COIN, 300);
    ClickAndWait("BuyToolBoosterPopup/buy");
    EXPECT_TRUE(ShowsText("3", "TOOL_ITEM1"));
    EXPECT_EQ(Count(COIN), 0);
    EXPECT_EQ(TimesLogged("BuyTool_UseCoin_TOOL_ITEM1"), 1);
    EXPECT_TRUE(IsOpen("AdBanner"));
}

TEST_F(StoreJourney, InterstitialsBeginAfterLevelFourAndTheFifthBringsTheOffer) {
    // Starts the count one short of five, so that the single ad watched below is the fifth. Once
    // the offer has shown, the count is back at 0.
    Save().SetInt("InterstitialDisplayed", 4);
    LaunchScripted(3, [this] { SetRemoteValue(*this, "time_watchads", 1); });
    Step(1);
    ClickAndWait("claim");
    WinAndPressNext();
    EXPECT_FALSE(IsOpen("AdSheet"));
    EXPECT_EQ(Outside().notifications.PromptCount(), 0);

    Step(4);
    // Level 4 opens the daily reward, which a player closes before playing on.
    ClickAndWait("DailyRewardUI/close");
    WinAndPressNext();
    EXPECT_EQ(Outside().notifications.PromptCount(), 1);
    WatchAd(*this);
    EXPECT_EQ(TimesLogged("show_inter"), 1);

    // Nothing below watches another ad, and an ad sheet opening now would cover the buttons that
    // are clicked next.
    Store().ads.durationLoadInterstitial = 1000;
    Step(4);
    WinAndPressNext();
    // Level 6 gives the bow, and the offer waits until its gift and lesson are over.
    ASSERT_TRUE(StepUntilShown("UnlockBoosterPopup/claim"));
    EXPECT_FALSE(IsOpen("NoAdsPopup"));
    // Input is free once the last popup has opened.
    Step(0.5);
    ClickAndWait("UnlockBoosterPopup/claim");
    WinAndPressNext();
    EXPECT_TRUE(StepUntilShown("NoAdsPopup"));
    EXPECT_EQ(Save().GetInt("InterstitialDisplayed"), 0);
    EXPECT_EQ(Save().GetInt("MilestoneShowPopupNoads"), 10);
}

TEST_F(StoreJourney, YesInTheRatePopupStartsTheReview) {
    LaunchAtLevel(10);
    // This popup opens on the home screen. WaitFor works there too, as it looks through the active
    // screens and needs no level.
    play.WaitFor("PopupRate");
    ClickAndWait("PopupRate/yes");
    EXPECT_EQ(Save().GetInt("ShowRating"), 1);
    EXPECT_EQ(Outside().review.launches, 1);
}

TEST_F(StoreJourney, WithEveryServiceFailingALevelCanStillBeWon) {
    LaunchScripted(5, [this] {
        Platform& outside = Outside();
        // Set before the first frame runs, so that the services meet these failures while the game
        // is still loading.
        outside.billing.failsToInitialize = outside.ads.failsToInitialize = true;
        outside.analytics.failsToStart = outside.attribution.failsToSend = outside.review.failsToPrepare =
            true;
    });
    EXPECT_TRUE(log.TakeError("Analytics cannot run"));
    Step(1);
    ClickAndWait("coinBar");
    EXPECT_TRUE(ShowsText("$1.99", "ShopPanel/bundle100"));
    ClickAndWait("ShopPanel/bundle100/buy");
    ClickAndWait("ShopPanel/close");

    Store().ads.durationLoadInterstitial = 0;
    // Changes the save of the running game, so the level started next is 19, and winning it must
    // store 20.
    Save().SetInt("CURRENT_LEVEL", 19);
    WinAndPressNext();
    EXPECT_TRUE(StepUntilShown("play"));
    EXPECT_EQ(Save().GetInt("CURRENT_LEVEL"), 20);
    // Any other value would mean that something slowed or paused the game and did not give the
    // speed back.
    EXPECT_EQ(GetServices().scheduler.TimeScale(), 1);
}

} // namespace

} // namespace brivane
