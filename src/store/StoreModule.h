/*
 * Owns the store's controllers, popups and request objects for as long as the module lives. The
 * members hold references to one another, so their order of declaration is also the order in which
 * they become usable. A caller constructs the module, then calls Start.
 */
#pragma once

#include "store/ads/AdsController.h"
#include "store/analytics/AnalyticsController.h"
#include "store/analytics/AttributionTracking.h"
#include "store/analytics/SecondaryAttributionTracking.h"
#include "store/notifications/NotificationController.h"
#include "store/prompts/AppRating.h"
#include "store/prompts/TrackingConsentRequest.h"
#include "store/purchases/PurchaseController.h"
#include "store/refills/AddHeartPopup.h"
#include "store/refills/BuyToolBoosterPopup.h"
#include "store/remoteconfig/RemoteConfiguration.h"
#include "store/requests/LevelRequests.h"
#include "store/requests/SeasonPassRequests.h"
#include "store/requests/SocialRequests.h"
#include "store/shop/ShopController.h"

namespace brivane {

struct Platform;
struct Services;

/// The shop, purchases, advertisements, analytics and notifications.
struct StoreModule {
    StoreModule(Services& services, Platform& platform);
    ~StoreModule();
    void Start();

    // The request objects come first, so they exist before the shop and popups that are handed
    // references to them.
    LevelRequests levelRequests;
    SocialRequests socialRequests;
    SeasonPassRequests seasonPassRequests;
    // Stands before analytics, ads and purchases, so it is constructed earlier and destroyed later
    // than ads, which keeps a reference to it.
    AttributionTracking attribution;
    SecondaryAttributionTracking secondaryAttribution;
    RemoteConfiguration remoteConfig;
    AnalyticsController analytics;
    AdsController ads;
    NotificationController notifications;
    AppRating rating;
    TrackingConsentRequest consent;
    PurchaseController purchases;
    ShopController shop;
    AddHeartPopup addHeartPopup;
    BuyToolBoosterPopup buyToolBoosterPopup;

private:
    /// What a phone would draw for itself.
    struct StandInSheets;
    // Last, so the sheets are destroyed before the controllers.
    std::unique_ptr<StandInSheets> sheets_;
};

} // namespace brivane
