#include "store/StoreModule.h"

#include "platform/Platform.h"
#include "store/standins/AdBanner.h"
#include "store/standins/AdSheet.h"
#include "store/standins/PurchaseSheet.h"

namespace brivane {

struct StoreModule::StandInSheets {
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

StoreModule::StoreModule(Services& services, Platform& platform)
    : attribution(services, platform.attribution, platform.ads),
      analytics(services, platform.analytics, platform.remoteConfig, ads, attribution),
      ads(services, platform.ads, analytics, attribution),
      notifications(services, platform.notifications),
      rating(services.save, platform.review),
      purchases(services, platform.billing, analytics, attribution),
      shop(services, purchases, ads, levelRequests),
      addHeartPopup(services, shop, ads, analytics, levelRequests, socialRequests),
      buyToolBoosterPopup(services, ads, analytics, levelRequests),
      sheets_(std::make_unique<StandInSheets>(services, platform)) {}

StoreModule::~StoreModule() = default;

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
