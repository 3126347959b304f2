/*
 * Snapshots the shop, its offers, the refill popups and the sheets that stand in for purchases and
 * ads. The tests launch at one low level, set coins or ad bonuses directly and open popups through
 * the store module. Items and popups that the shop does not list are built in the test itself from
 * made-up bundles. These are locals that the screens point to, so they must outlive their time on
 * screen.
 */
#include "Gallery.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/ui/ScreenStack.h"
#include "store/StoreModule.h"
#include "store/shop/ShopPanel.h"
#include "store/shop/items/SeasonPassShopItem.h"
#include "store/shop/offers/LimitedBundlePopup.h"
#include "support/LevelPlayer.h"
#include "support/StoreActions.h"

namespace brivane {

namespace {

// Does two things: it returns the bundle's data and also activates that bundle in the running shop
// for 30 hours by the game's clock. The game must therefore be launched first. Callers pass the
// result straight to a constructor, and since arguments are evaluated first, the offer is active
// before the item or popup is built.
LimitedBundleConfig WeekendTreat(GameHarness& game) {
    LimitedBundleConfig bundle;
    bundle.bundleName = "Weekend Treat";
    bundle.sprite = "art/shop/limited";
    bundle.defaultPrice = "$2.99";
    bundle.coinAmount = 2500;
    bundle.percentOff = 60;
    bundle.rewards = {
        {ResourceType::TOOL_ITEM1, 3}, {ResourceType::TOOL_ITEM3, 3}, {ResourceType::HEART, 120, true}};
    // Activated under the same name the data carries, which ties the time left to this bundle.
    game.GetGame().Store().shop.ActivateLimitedBundle(bundle.bundleName,
                                                      game.clock.Now() + std::chrono::hours{30});
    return bundle;
}

TEST_F(Gallery, ShopPanel) {
    LaunchAtLevel(13);
    GetServices().resources.SetCoinQuantity(1250);
    StoreModule& store = GetGame().Store();
    store.shop.ShowShop();
    Step(0.3);
    Snap("ShopPanel-featured");
    Click("ShopPanel/more");
    Step(0.3);
    Snap("ShopPanel-all");
    // The list is a QML item, so its methods are called by name. The 0 is ListView.Beginning,
    // which puts the row with index 4 at the top.
    QMetaObject::invokeMethod(Find("ShopPanel/list"), "positionViewAtIndex", Q_ARG(int, 4), Q_ARG(int, 0));
    Snap("ShopPanel-bundles");
    QMetaObject::invokeMethod(Find("ShopPanel/list"), "positionViewAtEnd");
    Snap("ShopPanel-coins");

    Services& services = GetServices();
    LimitedBundleShopItem limited(services, services.resources, services.bootstrap, services.save,
                                  services.clock, store.shop, WeekendTreat(*this));
    SeasonPassShopItem pass(
        services, services.resources, services.bootstrap, store.shop,
        {.bundleName = "Season Pass", .sprite = "art/shop/season_pass", .defaultPrice = "$9.99"},
        store.seasonPassRequests);
    auto* panel = static_cast<ShopPanel*>(GetServices().screens.FindActive("ShopPanel"));
    // Replaces the shop's rows with two rows of one item each, held as pointers to the locals
    // above.
    panel->Page()->Rows()->Assign({{&limited}, {&pass}});
    Step(0.5);
    Snap("ShopPanel-unlisted");
    // The panel is hidden and a frame is run before the two items go out of scope, so that nothing
    // draws them after they are destroyed.
    panel->Hide();
    StepFrame();
}

TEST_F(Gallery, ShopPage) {
    LaunchAtLevel(13);
    Step(1);
    Click("tab0");
    Step(1);
    Snap("ShopPage");
}

TEST_F(Gallery, OfferPopups) {
    LaunchAtLevel(13);
    ShopController& shop = GetGame().Store().shop;
    Services& services = GetServices();
    LimitedBundlePopup limited(services, services.resources, services.bootstrap, services.save,
                               services.clock, shop, WeekendTreat(*this));
    // The popup's name serves both as the picture's name and as the path to its close button.
    // Closing it leaves the screen free for the next offer.
    const auto snap = [this](const QString& popup) {
        Step(0.5);
        Snap(popup);
        Click(popup + "/close");
    };
    shop.ShowStarterBundlePopup();
    snap("StarterBundlePopup");
    shop.ShowNoAdsBundlePopup();
    snap("NoAdsPopup");
    shop.ShowSpecialAdsBundlePopup();
    snap("SpecialAdsPopup");
    limited.Show();
    snap("LimitedBundlePopup");
}

TEST_F(Gallery, RefillPopups) {
    LaunchAtLevel(13);
    StoreModule& store = GetGame().Store();
    GetServices().resources.SetResourceQuantity(-3, ResourceType::HEART);
    store.addHeartPopup.Show();
    Step(0.5);
    Snap("AddHeartPopup");
    store.addHeartPopup.Hide();

    // Pictured first with an ad bonus and the coins the launch left, then with no bonus and 500
    // coins, to get both forms of the popup.
    store.ads.bonusGoldAds = 50;
    store.buyToolBoosterPopup.Show(ResourceType::START_BOOSTER2);
    Step(0.5);
    Snap("BuyToolBoosterPopup-short");

    store.ads.bonusGoldAds = 0;
    GetServices().resources.SetCoinQuantity(500);
    store.buyToolBoosterPopup.Show(ResourceType::TOOL_ITEM1);
    Step(0.5);
    Snap("BuyToolBoosterPopup");
}

TEST_F(Gallery, StandInSheets) {
    LaunchAtLevel(13);
    StoreModule& store = GetGame().Store();
    store.shop.ShowShop();
    // Takes the second bundle, so the config must hold at least two. The purchase stops at the
    // sheet, which is cancelled before the shop is closed.
    store.shop.BuyPackage(store.shop.ShopConfig().normalBundles[1].packageId);
    Step(0.5);
    Snap("PurchaseSheet");
    CancelPurchase(*this);

    Click("ShopPanel/close");
    // The player object lasts for this one statement; the level it started runs on, and the banner
    // is pictured there.
    LevelPlayer(*this).Start();
    Snap("AdBanner");
    // The callback is empty because no reward is wanted here. The sheet is caught at 1.2 s and
    // again at 3.2 s, when the ad is over.
    store.ads.ShowRewardedVideo([] {});
    Step(1.2);
    Snap("AdSheet");
    Step(2);
    Snap("AdSheet-over");
}

} // namespace

} // namespace brivane
