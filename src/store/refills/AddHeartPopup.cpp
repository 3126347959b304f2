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

AddHeartPopup::AddHeartPopup(Services& services, ShopController& shop, AdsController& ads,
                             AnalyticsController& analytics, LevelRequests& levelRequests,
                             SocialRequests& socialRequests)
    : ZLBasePopUp(services),
      ads_(ads),
      analytics_(analytics),
      levelRequests_(levelRequests),
      socialRequests_(socialRequests),
      banner_(services, shop, PrioritizeShop::Heart) {
    scope_.Listen(services.shop.ShowAddHeartPopup, [this] { Show(); });
}

void AddHeartPopup::Show() {
    if (!IsActive()) {
        active_.Every(
            1, [this] { RefreshAll(); }, Clock::Real);
        active_.Listen(services_.resources.OnResourceUpdate, [this] { RefreshHearts(); });
        banner_.Show();
    }
    Set(price_, services_.resources.GetResourcePrice(HEART));
    RefreshAll();
    ZLBasePopUp::Show();
    if (levelRequests_.IsLevelStarted())
        ads_.HideBannerAds();
}

void AddHeartPopup::OnClose() {
    banner_.Hide();
    services_.toasts.ClearAll();
    if (levelRequests_.IsLevelStarted())
        ads_.ShowBannerAds();
}

void AddHeartPopup::OnBuyHeart() {
    if (IsFull())
        SayFull();
    else if (services_.resources.TryUseCoin(price_, /*showShop=*/true))
        AddHearts(services_.resources.MaxHeart(), "Buy_Heart_UseCoin");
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
    const bool isClanMember = services_.user.IsClanUnlocked() && socialRequests_.IsInClan();
    Set(helpCount_, isClanMember ? socialRequests_.CountHelpListCanTake() : 0);
}

void AddHeartPopup::RefreshHearts() {
    Set(coolDown_, services_.resources.GetRemainTimeUntilNextHeartRecoveryText());
    Set(heartCount_, services_.resources.GetResourceValueText(HEART));
    Set(isFull_, IsFull());
}

bool AddHeartPopup::IsFull() const {
    return services_.resources.GetResourceQuantity(HEART) >= services_.resources.MaxHeart();
}

void AddHeartPopup::SayFull() {
    services_.toasts.CreateNotification("Heart is full!", services_.landmarks.PositionOf("heartNotify"));
}

void AddHeartPopup::AddHearts(int count, const QString& event) {
    services_.resources.SetResourceQuantity(count, HEART);
    analytics_.OnEvent(event);
    Hide();
}

} // namespace brivane
