/*
 * Exercises the shop from its buttons down to what is granted, saved and logged, and the rules by
 * which bundles are offered. The purchase tests click through the shop panel or an offer popup,
 * answer the purchase sheet and often restart, so that counts are read from the save. The ranking
 * tests run without a window and ask the shop controller for bundle ids directly. What has been
 * bought decides which offers, menu buttons and ads remain.
 */
#include "StoreTest.h"
#include "framework/requests/ShopRequests.h"
#include "framework/ui/HomeMenu.h"
#include "store/shop/offers/LimitedBundleMenuButton.h"
#include "store/shop/offers/LimitedBundlePopup.h"

namespace brivane {

namespace {

using enum ResourceType;
using testing::ElementsAre;

// The shipped bundles, by id.
constexpr int kJar = 0, kBasket = 1, kBox = 2, kRoyal = 4, kStarter = 200, kSpecial = 301;

class Shop : public StoreTest {
protected:
    ShopController& Controller() { return Store().shop; }
    MenuButton& Button(const QString& name) { return *GetServices().homeMenu.Find(name); }

    void OpenShop() {
        GetServices().shop.ShowShop();
        StepFrame();
    }

    // One of each is enough to count as not short. Tests then take single resources away to create
    // a shortage. Hearts are not touched here.
    void StockUp() {
        for (const ResourceType type : {COIN, TOOL_ITEM1, TOOL_ITEM2, TOOL_ITEM3, TOOL_ITEM4, START_BOOSTER1,
                                        START_BOOSTER2, START_BOOSTER3})
            SetCount(type, 1);
    }
};

TEST_F(Shop, ABundleIsGrantedWholeOnConfirmAndNotOnCancel) {
    LaunchAtLevel(5);
    SetCount(HEART, 0);
    const int hammers = Count(TOOL_ITEM1);
    OpenShop();
    for (const char* row : {"bundle1", "bundle2", "bundle100", "bundle101"})
        EXPECT_TRUE(IsShown(QString("ShopPanel/") + row)) << row;

    Click("ShopPanel/bundle1/buy");
    CancelPurchase(*this);
    EXPECT_EQ(Count(COIN), 0);
    // The event is logged for the attempt, so it is there even though the purchase was cancelled
    // and paid nothing.
    EXPECT_EQ(TimesLogged("Purchase_bundle_basket"), 1);

    Click("ShopPanel/bundle1/buy");
    ConfirmPurchase(*this);
    EXPECT_TRUE(IsOpen("RewardPopup"));
    // Revenue is reported after the store's share: 4.99 less 30 percent is 3.493. The tolerance
    // absorbs rounding in the double.
    EXPECT_NEAR(LastEvent("af_purchase").Parameter("af_revenue").toDouble(), 3.493, 1e-6);

    // Counting after a restart shows that the goods were saved and not merely displayed.
    Restart();
    EXPECT_EQ(Count(COIN), 2400);
    EXPECT_EQ(Count(TOOL_ITEM1), hammers + 2);
    for (const ResourceType type : {START_BOOSTER1, START_BOOSTER2, START_BOOSTER3, HEART})
        EXPECT_TRUE(Resources().IsResourceCurrentlyInfinite(type));
}

TEST_F(Shop, DoubleClicksBuyOnce) {
    LaunchAtLevel(5);
    OpenShop();
    const auto doubleClick = [this](const QString& path) {
        // The point is taken once, because after the first click the button may be covered or
        // gone. The second click then lands on whatever is there.
        const QPoint point = CentreOf(path);
        ClickAt(point);
        Step(0.2);
        ClickAt(point);
        Step(1);
    };
    doubleClick("ShopPanel/bundle101/buy");
    // The second click must neither confirm the sheet that the first one opened nor pay anything.
    EXPECT_EQ(Count(COIN), 0);
    doubleClick("PurchaseSheet/buy");
    EXPECT_EQ(Count(COIN), 2800);
    // An open sheet here would mean that the second click fell through to the shop and began
    // another purchase.
    EXPECT_FALSE(IsOpen("PurchaseSheet"));
}

TEST_F(Shop, TheStarterIsOfferedFromItsLevelUntilBought) {
    // Levels 9 and 10 lie on either side of the level at which the starter is offered.
    LaunchAtLevel(9);
    EXPECT_FALSE(Button("StarterBundleMenuButton").IsActive());
    Quit();
    LaunchAtLevel(10);
    ASSERT_TRUE(Button("StarterBundleMenuButton").IsActive());
    OpenShop();
    Click("ShopPanel/more");
    ASSERT_TRUE(IsShown("ShopPanel/bundle200"));

    Button("StarterBundleMenuButton").Click();
    Step(0.3);
    Click("StarterBundlePopup/buy");
    ConfirmPurchase(*this);
    EXPECT_EQ(Save().GetInt("STARTER_BUNDLE_PURCHASED"), 1);
    EXPECT_EQ(Count(COIN), 2000);
    EXPECT_FALSE(IsOpen("StarterBundlePopup"));
    // Without a panel in the path, the check is not tied to the shop panel.
    EXPECT_FALSE(IsShown("bundle200"));
    EXPECT_TRUE(IsShown("ShopPanel/bundle300"));
    EXPECT_FALSE(Button("StarterBundleMenuButton").IsActive());
}

TEST_F(Shop, TheSpecialOfferEndsBothOffersAndEveryAdButVideos) {
    LaunchAtLevel(5);
    Store().ads.ShowBannerAds();
    ASSERT_TRUE(IsOpen("AdBanner"));
    Button("SpecialBundleMenuButton").Click();
    Step(0.3);
    Click("SpecialAdsPopup/buy");
    ConfirmPurchase(*this);
    EXPECT_FALSE(IsOpen("AdBanner"));
    EXPECT_FALSE(Button("SpecialBundleMenuButton").IsActive());

    Restart();
    // The popup can still be opened after the special offer was bought, so the refusal has to come
    // from its buy button.
    Controller().ShowNoAdsBundlePopup();
    Step(0.3);
    Click("NoAdsPopup/buy");
    EXPECT_TRUE(log.Contains("Cannot purchased no ads pack!"));
    OpenShop();
    Click("ShopPanel/more");
    EXPECT_FALSE(IsShown("bundle300") || IsShown("bundle301"));

    // With no interval to wait for, the purchase is the reason left for the interstitial not to
    // show.
    Store().ads.durationLoadInterstitial = 0;
    Store().ads.ShowInterstitial(5);
    Store().ads.ShowBannerAds();
    EXPECT_FALSE(IsOpen("AdSheet") || IsOpen("AdBanner") || IsOpen("PurchaseSheet"));
    bool paid = false;
    Store().ads.ShowRewardedVideo([&] { paid = true; });
    WatchAd(*this);
    EXPECT_TRUE(paid);
}

TEST_F(Shop, FeaturesWhatThePlayerIsShortOf) {
    hasWindow = false;
    LaunchAtLevel(10);
    const auto featured = [this] { return Controller().GetFeaturedBundleIdsByPriority(); };
    StockUp();
    EXPECT_THAT(featured(), ElementsAre(kStarter, kSpecial, 100, 101));
    SetCount(COIN, 0);
    // The shortages below pile up, as nothing is restocked until the level changes. Missing
    // boosters outrank missing coins, and missing hearts outrank both and push the starter out.
    EXPECT_THAT(featured(), ElementsAre(kStarter, kBasket, 100, 101));
    SetCount(START_BOOSTER3, 0);
    EXPECT_THAT(featured(), ElementsAre(kStarter, kJar, 100, 101));
    SetCount(HEART, 0);
    EXPECT_THAT(featured(), ElementsAre(kBasket, kBox, 100, 101));

    // Too early to miss any tools, and with room for four.
    Save().SetInt("CURRENT_LEVEL", 2);
    SetCount(COIN, 1);
    // The heart count itself is still 0, so the infinite time has to make up for it.
    Resources().AddInfiniteHeartDuration(5);
    Controller().calculatePacksCanDisplay.containerHeight = 2140;
    EXPECT_THAT(featured(), ElementsAre(kSpecial, kBasket, kBox, kJar, 100));
    // Bundle 100 keeps its place at the end even when there is no room for any offer.
    Controller().calculatePacksCanDisplay.containerHeight = 0;
    EXPECT_THAT(featured(), ElementsAre(100));
}

TEST_F(Shop, TheBannerRotatesUnlessAnOfferRanksFirst) {
    hasWindow = false;
    LaunchAtLevel(10);
    // Sets the count of bundles bought, which turns the rotation, and returns the first id for the
    // given shortage.
    const auto pick = [this](PrioritizeShop shortage, int rotation) {
        Resources().CountNormalBundlePurchased = rotation;
        return Controller().GetFeaturedBundleIdsByPriorityForBanner(shortage).at(0);
    };
    EXPECT_EQ(pick(PrioritizeShop::Heart, 4), kRoyal);
    // A count as high as 99 must still lead to a bundle and not past the end of the list.
    EXPECT_EQ(pick(PrioritizeShop::Heart, 99), kJar);
    EXPECT_EQ(pick(PrioritizeShop::Booster, 3), kStarter);
}

TEST_F(Shop, ALimitedBundleCountsDownButIsNeverSold) {
    LaunchAtLevel(5);
    // Declared before the button and the popup, so it is destroyed after both of them.
    LimitedBundleConfig bundle;
    bundle.bundleName = "Flash Sale";
    bundle.coinAmount = 70;
    Controller().ActivateLimitedBundle(bundle.bundleName, clock.Now() + std::chrono::seconds{10});
    Services& services = GetServices();
    LimitedBundleMenuButton button(services, services.homeMenu, services.save, services.clock, Controller(),
                                   bundle);
    LimitedBundlePopup popup(services, services.resources, services.bootstrap, services.save, services.clock,
                             Controller(), bundle);
    Step(1);
    // Slightly more than one of the ten seconds has passed, and the rest, just under 9, is cut to
    // whole seconds.
    EXPECT_EQ(button.Caption(), "08s");

    Controller().OnPurchaseLimitedBundle(bundle);
    EXPECT_EQ(Count(COIN), 70);
    // The save key is built from the bundle's name: "Flash Sale" becomes FLASH_SALE.
    EXPECT_EQ(Save().GetInt("FLASH_SALE_BUNDLE_BUYCOUNT"), 1);
    popup.Show();
    Step(0.3);
    // Most of the ten seconds are still left at this point, yet the popup says Ended and its buy
    // button refuses.
    EXPECT_TRUE(ShowsText("Ended", "LimitedBundlePopup"));
    Click("LimitedBundlePopup/buy");
    EXPECT_TRUE(log.Contains("Limited bundle expired. Cannot purchased!"));
    // The popup is a local object, so it is hidden and given a frame to finish while it still
    // exists.
    popup.Hide();
    StepFrame();
}

} // namespace

} // namespace brivane
