#include "store/refills/AddHeartPopup.h"

#include "framework/notifications/NotificationManager.h"
#include "framework/requests/ShopRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/ui/Landmarks.h"
#include "framework/user/UserController.h"
#include "store/ads/AdsController.h"
#include "store/analytics/AnalyticsController.h"
#include "store/requests/LevelRequests.h"
#include "store/requests/SocialRequests.h"

namespace brivane {

using enum ResourceType;

AddHeartPopup::AddHeartPopup(const ViewServices& view, const Uses& uses, ShopController& shop,
                             AdsController& ads, AnalyticsController& analytics, LevelRequests& levelRequests,
                             SocialRequests& socialRequests)
    : ZLBasePopUp(view),
      resources_(uses.resources),
      user_(uses.user),
      toasts_(uses.toasts),
      ads_(ads),
      analytics_(analytics),
      levelRequests_(levelRequests),
      socialRequests_(socialRequests),
      banner_(view, uses.resources, uses.bootstrap, shop, PrioritizeShop::Heart) {
    scope_.Listen(uses.shopRequests.ShowAddHeartPopup, [this] { Show(); });
}

void AddHeartPopup::Show() {
    if (!IsActive()) {
        active_.Every(
            1, [this] { RefreshAll(); }, Clock::Real);
        active_.Listen(resources_.OnResourceUpdate, [this] { RefreshHearts(); });
        banner_.Show();
    }
    Set(price_, resources_.GetResourcePrice(HEART));
    RefreshAll();
    ZLBasePopUp::Show();
    if (levelRequests_.IsLevelStarted())
        ads_.HideBannerAds();
}

void AddHeartPopup::OnClose() {
    banner_.Hide();
    toasts_.ClearAll();
    if (levelRequests_.IsLevelStarted())
        ads_.ShowBannerAds();
}

void AddHeartPopup::OnBuyHeart() {
    if (IsFull())
        SayFull();
    else if (resources_.TryUseCoin(price_, /*showShop=*/true))
        AddHearts(resources_.MaxHeart(), "Buy_Heart_UseCoin");
}

void AddHeartPopup::OnWatchAd() {
    if (IsFull())
        SayFull();
    else
        ads_.ShowRewardedVideo([this] { AddHearts(kVideoHearts, "Buy_Heart_WatchAds"); });
}

void AddHeartPopup::OnFree() {
    socialRequests_.ShowClanHelpList();
}

void AddHeartPopup::RefreshAll() {
    RefreshHearts();
    const bool isClanMember = user_.IsClanUnlocked() && socialRequests_.IsInClan();
    Set(helpCount_, isClanMember ? socialRequests_.CountHelpListCanTake() : 0);
}

void AddHeartPopup::RefreshHearts() {
    Set(coolDown_, resources_.GetRemainTimeUntilNextHeartRecoveryText());
    Set(heartCount_, resources_.GetResourceValueText(HEART));
    Set(isFull_, IsFull());
}

bool AddHeartPopup::IsFull() const {
    return resources_.GetResourceQuantity(HEART) >= resources_.MaxHeart();
}

void AddHeartPopup::SayFull() {
    toasts_.CreateNotification("Heart is full!", view_.landmarks.PositionOf("heartNotify"));
}

void AddHeartPopup::AddHearts(int count, const QString& event) {
    resources_.SetResourceQuantity(count, HEART);
    analytics_.OnEvent(event);
    Hide();
}

} // namespace brivane
