/*
 * Loads the catalogue, registers its bundles for purchase, and turns a purchase into rewards,
 * saved flags and refreshed screens. BuyPackage and the handlers given to RegisterProduct both end
 * in GrantPackage, which pays out, signals the purchase and has the level reload its boosters.
 * What is for sale hangs on the saved flags and the player's level, so the screens and home
 * buttons are refreshed after a flag changes. The config must be loaded first, since the views and
 * the registered handlers refer to it.
 */
#include "store/shop/ShopController.h"

#include "engine/Saturate.h"
#include "framework/config/ConfigNode.h"
#include "framework/requests/HomeRequests.h"
#include "framework/requests/ShopRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"
#include "store/StoreLog.h"
#include "store/ads/AdsController.h"
#include "store/purchases/PurchaseController.h"
#include "store/requests/LevelRequests.h"
#include "store/shop/ShopPanel.h"
#include "store/shop/offers/BundleMenuButton.h"
#include "store/shop/offers/NoAdsPopup.h"
#include "store/shop/offers/SpecialAdsPopup.h"
#include "store/shop/offers/StarterBundlePopup.h"

namespace brivane {

namespace {

// The first match wins, and null means that the list does not sell the package.
template <class Bundle>
const Bundle* FindPackage(const std::vector<Bundle>& bundles, const QString& packageId) {
    const auto bundle = std::ranges::find(bundles, packageId, &Bundle::packageId);
    return bundle == bundles.end() ? nullptr : &*bundle;
}

} // namespace

struct ShopController::Views {
    // Runs while the controller is still being built. `shopConfig_` can be read because it is
    // declared before `views_`, but `scope_` does not exist yet, so a screen's constructor must
    // not need it.
    Views(const Uses& uses, ShopController& shop)
        : shopPanel(uses.view, uses.resources, uses.bootstrap, shop),
          leftPage(uses.view, uses.resources, uses.bootstrap, shop),
          starterPopup(uses.view, uses.resources, uses.bootstrap, shop),
          noAdsPopup(uses.view, uses.resources, uses.bootstrap, shop),
          specialAdsPopup(uses.view, uses.resources, uses.bootstrap, shop),
          starterButton(uses.view, uses.progress.homeMenu, shop, BundleMenuButton::Starter(),
                        shop.ShopConfig().starterBundle.sprite),
          specialButton(uses.view, uses.progress.homeMenu, shop, BundleMenuButton::Special(),
                        shop.ShopConfig().noAdsBundle.sprite) {}

    ShopPanel shopPanel;
    ShopPage leftPage;
    StarterBundlePopup starterPopup;
    NoAdsPopup noAdsPopup;
    SpecialAdsPopup specialAdsPopup;
    BundleMenuButton starterButton;
    BundleMenuButton specialButton;
};

ShopController::ShopController(const Uses& uses)
    : uses_(uses),
      shopConfig_(ShopConfigSO::FromConfig(ConfigNode::Load("config/shop.json"))),
      views_(std::make_unique<Views>(uses, *this)),
      scope_(uses.view.scheduler) {
    RegisterProducts();
    scope_.Listen(uses.shopRequests.ShowShop, [this] { ShowShop(); });
}

// Defined here because deleting `views_` needs the full Views type, which the header only
// declares.
ShopController::~ShopController() = default;

void ShopController::Start() {
    UpdateShowButtons();
}

void ShopController::ShowShop() {
    views_->shopPanel.Show();
}

void ShopController::ShowShopLeftPage() {
    views_->leftPage.ShowAllBundles();
}

// The page belongs to `views_`, so the reference is good only as long as the controller lives.
ViewModel& ShopController::LeftPage() {
    return views_->leftPage;
}

void ShopController::ShowStarterBundlePopup() {
    views_->starterPopup.Show();
}

void ShopController::ShowNoAdsBundlePopup() {
    views_->noAdsPopup.Show();
}

void ShopController::ShowSpecialAdsBundlePopup() {
    views_->specialAdsPopup.Show();
}

void ShopController::UpdateShowButtons() {
    views_->starterButton.SetActive(IsStarterBundleAvailable());
    views_->specialButton.SetActive(IsNoAdsOrSpecialAdsBundleAvailable());
    // A swipe uncovers the page before it lands there.
    views_->leftPage.RefreshShop();
}

// The id is copied into the action, which may run after the caller's string is gone.
void ShopController::BuyPackage(const QString& packageId) {
    uses_.purchases.BuyProductWithAction(packageId, [this, packageId] { GrantPackage(packageId); });
}

// The one-time offers are compared first, then the normal bundles, then the coin bundles, and only
// the first match pays. An id that matches none grants nothing.
void ShopController::OnPackageBought(const QString& packageId) {
    qCInfo(storeLog, "Successfully purchased package %s", qUtf8Printable(packageId));
    if (packageId == shopConfig_.starterBundle.packageId) {
        Receive(shopConfig_.starterBundle.Contents());
        // The flag has to be set before RefreshOffers, which asks IsStarterBundleAvailable; the
        // other way round the home button would stay.
        uses_.progress.save.SetBoolValue(SaveKey::STARTER_BUNDLE_PURCHASED, true);
        RefreshOffers();
        views_->starterPopup.Hide();
    } else if (packageId == shopConfig_.noAdsBundle.packageId) {
        GrantNoAds(shopConfig_.noAdsBundle, views_->noAdsPopup);
    } else if (packageId == shopConfig_.specialAdsBundle.packageId) {
        GrantNoAds(shopConfig_.specialAdsBundle, views_->specialAdsPopup);
    } else if (const auto* normal = FindPackage(shopConfig_.normalBundles, packageId)) {
        Receive(normal->Contents());
    } else if (const auto* coins = FindPackage(shopConfig_.coinBundles, packageId)) {
        Receive(coins->Contents());
    }
}

bool ShopController::IsStarterBundleAvailable() const {
    return !uses_.progress.save.GetBoolValue(SaveKey::STARTER_BUNDLE_PURCHASED) &&
           uses_.progress.user.CurrentLevel() >= shopConfig_.starterBundle.unlockLevel;
}

bool ShopController::IsNoAdsOrSpecialAdsBundleAvailable() const {
    return !uses_.progress.save.GetBoolValue(SaveKey::NO_ADS_BUNDLE_PURCHASED);
}

void ShopController::ActivateLimitedBundle(const QString& bundleName, DateTime endTime) {
    uses_.progress.save.SetLimitedBundleEndTime(endTime, bundleName);
}

void ShopController::OnPurchaseLimitedBundle(const LimitedBundleConfig& bundle) {
    SaveLoadGameData& save = uses_.progress.save;
    Receive(bundle.Contents());
    // LimitedBundleCountdown runs while the clock is before the end, so an end of now makes its
    // next Restart show "Ended".
    save.SetLimitedBundleEndTime(uses_.progress.clock.Now(), bundle.bundleName);
    // The count stays at its limit instead of overflowing.
    save.SetLimitedBundleBuyCount(SaturatingAdd(save.GetLimitedBundleBuyCount(bundle.bundleName), 1),
                                  bundle.bundleName);
    RefreshOffers();
}

void ShopController::RegisterProducts() {
    // A store may deliver a one-time offer again, so `ownedFlag` keeps that from paying twice.
    const auto add = [this](const ShopBundleConfig& bundle, ProductType type,
                            std::optional<SaveKey> ownedFlag = {}) {
        // The handler keeps a reference into `shopConfig_`, so the bundle vectors must not grow or
        // be replaced after this. The flag is read when the handler runs, not at registration, so
        // a purchase made in between counts.
        uses_.purchases.RegisterProduct({bundle.packageId, bundle.bundleName, bundle.defaultPrice, type},
                                        [this, &bundle, ownedFlag] {
                                            if (!ownedFlag || !uses_.progress.save.GetBoolValue(*ownedFlag))
                                                GrantPackage(bundle.packageId);
                                        });
    };
    for (const NormalBundleConfig& bundle : shopConfig_.normalBundles)
        add(bundle, ProductType::Consumable);
    for (const CoinBundleConfig& bundle : shopConfig_.coinBundles)
        add(bundle, ProductType::Consumable);
    add(shopConfig_.starterBundle, ProductType::Consumable, SaveKey::STARTER_BUNDLE_PURCHASED);
    add(shopConfig_.noAdsBundle, ProductType::NonConsumable, SaveKey::NO_ADS_BUNDLE_PURCHASED);
    // Shares its flag with the offer above, so once either has been granted, this handler pays for
    // neither again.
    add(shopConfig_.specialAdsBundle, ProductType::NonConsumable, SaveKey::NO_ADS_BUNDLE_PURCHASED);
}

void ShopController::GrantPackage(const QString& packageId) {
    OnPackageBought(packageId);
    // Listeners hear of the purchase after the rewards and flags are in place, so they can read
    // the new state.
    OnPackagePurchased(packageId);
    uses_.levelRequests.ReloadBoosterQuantity();
}

void ShopController::Receive(const RewardData& contents) {
    uses_.resources.ReceiveResourceReward(contents, /*showPopup=*/true, /*fallback=*/false);
}

// Serves both no-ads offers. The shared flag is saved before the refresh, which therefore takes
// the special button away whichever of the two was bought.
void ShopController::GrantNoAds(const OfferBundleConfig& offer, ZLBasePopUp& popup) {
    Receive(offer.Contents());
    uses_.progress.save.SetBoolValue(SaveKey::NO_ADS_BUNDLE_PURCHASED, true);
    uses_.ads.HideBannerAds();
    RefreshOffers();
    popup.Hide();
}

// There are two shop pages: the panel's is refreshed here, and the left one by UpdateShowButtons.
void ShopController::RefreshOffers() {
    views_->shopPanel.Page()->RefreshShop();
    UpdateShowButtons();
    uses_.home.RefreshHomeUI();
}

} // namespace brivane
