/*
 * Wires the store's controllers to one another and to the platform services, then starts them. Ads
 * and purchases are given analytics and attribution to report through, and the shop and popups
 * share the same request objects. At run time analytics drives the remote configuration: its ready
 * callback calls Configure. Construction must be complete before Start, because the controllers
 * refer to each other.
 */
#include "store/StoreModule.h"

#include "framework/Services.h"
#include "platform/Platform.h"
#include "store/standins/AdBanner.h"
#include "store/standins/AdSheet.h"
#include "store/standins/PurchaseSheet.h"

namespace brivane {

struct StoreModule::StandInSheets {
    // Both full-screen formats use the same sheet type, each bound to its own advertisement; the
    // banner takes the whole ad service.
    StandInSheets(Services& services, Platform& platform)
        : purchase(services, platform.billing),
          interstitial(services, platform.ads.Interstitial()),
          rewarded(services, platform.ads.Rewarded()),
          banner(services, platform.ads) {}

    PurchaseSheet purchase;
    AdSheet interstitial;
    AdSheet rewarded;
    AdBanner banner;
};

// Members are built in the order of their declaration, not of this list. remoteConfig gets a
// reference to ads before ads is constructed, so its constructor may bind that reference but must
// not use it. The lambda captures this and is called only after analytics.Start().
StoreModule::StoreModule(Services& services, Platform& platform)
    : attribution(services.scheduler, services.save, platform.attribution, platform.ads),
      remoteConfig(services.save, platform.remoteConfig, ads, attribution),
      analytics(services.user, platform.analytics, [this] { remoteConfig.Configure(); }),
      ads(services.scheduler, services.save, platform.ads, analytics, attribution),
      notifications(services.scheduler, services.clock, services.app, services.decorationRandom,
                    services.sound, platform.notifications),
      rating(services.save, platform.review),
      purchases(services.scheduler, platform.billing, analytics, attribution),
      shop({.view = services,
            .progress = services,
            .resources = services.resources,
            .bootstrap = services.bootstrap,
            .home = services.home,
            .shopRequests = services.shop,
            .purchases = purchases,
            .ads = ads,
            .levelRequests = levelRequests}),
      addHeartPopup(services, {.resources = services.resources,
                               .bootstrap = services.bootstrap,
                               .user = services.user,
                               .toasts = services.toasts,
                               .shopRequests = services.shop,
                               .shop = shop,
                               .ads = ads,
                               .analytics = analytics,
                               .levelRequests = levelRequests,
                               .socialRequests = socialRequests}),
      buyToolBoosterPopup(services, services.resources, ads, analytics, levelRequests),
      sheets_(std::make_unique<StandInSheets>(services, platform)) {}

// Defined here because destroying sheets_ needs the complete StandInSheets type.
StoreModule::~StoreModule() = default;

// remoteConfig is absent here because it is configured by analytics, once its dependencies are
// found available.
void StoreModule::Start() {
    attribution.Start();
    analytics.Start();
    ads.Start();
    notifications.Start();
    rating.Start();
    shop.Start();
    purchases.InitializePurchasing();
}

} // namespace brivane
