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
#include "store/offers/BundleMenuButton.h"
#include "store/offers/NoAdsPopup.h"
#include "store/offers/SpecialAdsPopup.h"
#include "store/offers/StarterBundlePopup.h"
#include "store/purchases/PurchaseController.h"
#include "store/requests/LevelRequests.h"
#include "store/shop/ShopPanel.h"

namespace brivane {

namespace {

template <class Bundle>
const Bundle* FindPackage(const std::vector<Bundle>& bundles, const QString& packageId) {
    const auto bundle = std::ranges::find(bundles, packageId, &Bundle::packageId);
    return bundle == bundles.end() ? nullptr : &*bundle;
}

} // namespace

struct ShopController::Views {
    Views(Services& services, ShopController& shop)
        : shopPanel(services, shop),
          leftPage(services, shop),
          starterPopup(services, shop),
          noAdsPopup(services, shop),
          specialAdsPopup(services, shop),
          starterButton(services, shop, BundleMenuButton::Starter(), shop.ShopConfig().starterBundle.sprite),
          specialButton(services, shop, BundleMenuButton::Special(), shop.ShopConfig().noAdsBundle.sprite) {}

    ShopPanel shopPanel;
    ShopPage leftPage;
    StarterBundlePopup starterPopup;
    NoAdsPopup noAdsPopup;
    SpecialAdsPopup specialAdsPopup;
    BundleMenuButton starterButton;
    BundleMenuButton specialButton;
};

ShopController::ShopController(Services& services, PurchaseController& purchases, AdsController& ads,
                               LevelRequests& levelRequests)
    : services_(services),
      purchases_(purchases),
      ads_(ads),
      levelRequests_(levelRequests),
      shopConfig_(ShopConfigSO::FromConfig(ConfigNode::Load("config/shop.json"))),
      views_(std::make_unique<Views>(services, *this)),
      scope_(services.scheduler) {
    RegisterProducts();
    scope_.Listen(services.shop.ShowShop, [this] { ShowShop(); });
}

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

void ShopController::BuyPackage(const QString& packageId) {
    purchases_.BuyProductWithAction(packageId, [this, packageId] { GrantPackage(packageId); });
}

void ShopController::OnPackageBought(const QString& packageId) {
    qCInfo(storeLog, "Successfully purchased package %s", qUtf8Printable(packageId));
    if (packageId == shopConfig_.starterBundle.packageId) {
        Receive(shopConfig_.starterBundle.Contents());
        services_.save.SetBoolValue(SaveKey::STARTER_BUNDLE_PURCHASED, true);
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
    return !services_.save.GetBoolValue(SaveKey::STARTER_BUNDLE_PURCHASED) &&
           services_.user.CurrentLevel() >= shopConfig_.starterBundle.unlockLevel;
}

bool ShopController::IsNoAdsOrSpecialAdsBundleAvailable() const {
    return !services_.save.GetBoolValue(SaveKey::NO_ADS_BUNDLE_PURCHASED);
}

void ShopController::ActivateLimitedBundle(const QString& bundleName, DateTime endTime) {
    services_.save.SetLimitedBundleEndTime(endTime, bundleName);
}

void ShopController::OnPurchaseLimitedBundle(const LimitedBundleConfig& bundle) {
    SaveLoadGameData& save = services_.save;
    Receive(bundle.Contents());
    save.SetLimitedBundleEndTime(services_.clock.Now(), bundle.bundleName);
    save.SetLimitedBundleBuyCount(SaturatingAdd(save.GetLimitedBundleBuyCount(bundle.bundleName), 1),
                                  bundle.bundleName);
    RefreshOffers();
}

void ShopController::RegisterProducts() {
    // A store may deliver a one-time offer again, so `ownedFlag` keeps that from paying twice.
    const auto add = [this](const ShopBundleConfig& bundle, ProductType type,
                            std::optional<SaveKey> ownedFlag = {}) {
        purchases_.RegisterProduct({bundle.packageId, bundle.bundleName, bundle.defaultPrice, type},
                                   [this, &bundle, ownedFlag] {
                                       if (!ownedFlag || !services_.save.GetBoolValue(*ownedFlag))
                                           GrantPackage(bundle.packageId);
                                   });
    };
    for (const NormalBundleConfig& bundle : shopConfig_.normalBundles)
        add(bundle, ProductType::Consumable);
    for (const CoinBundleConfig& bundle : shopConfig_.coinBundles)
        add(bundle, ProductType::Consumable);
    add(shopConfig_.starterBundle, ProductType::Consumable, SaveKey::STARTER_BUNDLE_PURCHASED);
    add(shopConfig_.noAdsBundle, ProductType::NonConsumable, SaveKey::NO_ADS_BUNDLE_PURCHASED);
    add(shopConfig_.specialAdsBundle, ProductType::NonConsumable, SaveKey::NO_ADS_BUNDLE_PURCHASED);
}

void ShopController::GrantPackage(const QString& packageId) {
    OnPackageBought(packageId);
    OnPackagePurchased(packageId);
    levelRequests_.ReloadBoosterQuantity();
}

void ShopController::Receive(const RewardData& contents) {
    services_.resources.ReceiveResourceReward(contents, /*showPopup=*/true, /*fallback=*/false);
}

void ShopController::GrantNoAds(const OfferBundleConfig& offer, ZLBasePopUp& popup) {
    Receive(offer.Contents());
    services_.save.SetBoolValue(SaveKey::NO_ADS_BUNDLE_PURCHASED, true);
    ads_.HideBannerAds();
    RefreshOffers();
    popup.Hide();
}

void ShopController::RefreshOffers() {
    views_->shopPanel.Page()->RefreshShop();
    UpdateShowButtons();
    services_.home.RefreshHomeUI();
}

} // namespace brivane
