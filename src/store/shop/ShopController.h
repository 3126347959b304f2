#pragma once

#include "engine/Scope.h"
#include "engine/WallClock.h"
#include "framework/ui/ProgressServices.h"
#include "framework/ui/ViewServices.h"
#include "store/shop/CalculatePacksCanDisplay.h"
#include "store/shop/ShopConfigSO.h"

namespace brivane {

class AdsController;
class Bootstrap;
class GameResourceManager;
class PurchaseController;
class ViewModel;
class ZLBasePopUp;
struct HomeRequests;
struct LevelRequests;
struct ShopRequests;

/// Sells the bundles, grants what was bought, and chooses what to feature. It owns the shop's screens.
class ShopController {
public:
    /// What the shop reads and changes, and beside it what draws its screens and buttons. `view` is handed
    /// only to the screens that the shop owns; the offers are kept with `progress`, whose columns show their
    /// buttons.
    struct Uses {
        ViewServices view;
        ProgressServices progress;
        GameResourceManager& resources;
        const Bootstrap& bootstrap;
        HomeRequests& home;
        ShopRequests& shopRequests;
        PurchaseController& purchases;
        AdsController& ads;
        LevelRequests& levelRequests;
    };

    explicit ShopController(const Uses& uses);
    ~ShopController();
    void Start();

    const ShopConfigSO& ShopConfig() const { return shopConfig_; }
    const PurchaseController& Purchases() const { return uses_.purchases; }

    void ShowShop();
    void ShowShopLeftPage();
    /// The page that the home screen shows leftmost.
    ViewModel& LeftPage();
    void ShowStarterBundlePopup();
    void ShowNoAdsBundlePopup();
    void ShowSpecialAdsBundlePopup();
    /// Shows the home buttons of the offers that are for sale.
    void UpdateShowButtons();

    void BuyPackage(const QString& packageId);
    void OnPackageBought(const QString& packageId);

    bool IsStarterBundleAvailable() const;
    /// Buying either of the two ends both.
    bool IsNoAdsOrSpecialAdsBundleAvailable() const;

    // Limited bundles are switched off: nothing activates or shows one.
    bool IsLimitedBundleActivated(int /*bundleId*/) const { return false; }
    void CheckActivateLimitedBundles() {}
    void ShowLimitedBundlePopup(const LimitedBundleConfig&) {}
    void ActivateLimitedBundle(const QString& bundleName, DateTime endTime);
    void OnPurchaseLimitedBundle(const LimitedBundleConfig& bundle);

    /// For a player who is short of nothing.
    std::vector<int> GetFeaturedBundleIds() const;
    std::vector<int> GetFeaturedBundleIdsByPriority() const;
    /// One bundle: the best for the shortage, or a later one as the banner rotates.
    std::vector<int> GetFeaturedBundleIdsByPriorityForBanner(PrioritizeShop prioritizeShop) const;
    bool CheckNormalBundle(int bundleId) const { return shopConfig_.FindNormalBundle(bundleId) != nullptr; }

    CalculatePacksCanDisplay calculatePacksCanDisplay;
    Signal<QString> OnPackagePurchased;

private:
    using Bundles = std::vector<const ShopBundleConfig*>;
    struct Views;

    void RegisterProducts();
    void GrantPackage(const QString& packageId);
    void Receive(const RewardData& contents);
    void GrantNoAds(const OfferBundleConfig& offer, ZLBasePopUp& popup);
    void RefreshOffers();

    PrioritizeShop FindShortage() const;
    Bundles OffersForSale() const;
    Bundles RankedFor(PrioritizeShop shortage) const;

    const Uses uses_;
    ShopConfigSO shopConfig_;
    std::unique_ptr<Views> views_;
    Scope scope_;
};

} // namespace brivane
