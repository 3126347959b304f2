/*
 * Runs a popup that refills hearts for coins or a rewarded video, or leads to the clan's help
 * list. Show() starts a one-second refresh and listens for resource changes, and both end in
 * RefreshHearts(). The coin and video paths meet in AddHearts(), which updates the resource, logs
 * an event and hides the popup. Ad banners are hidden when it opens during a started level and
 * shown again in OnClose().
 */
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

AddHeartPopup::AddHeartPopup(const ViewServices& view, const Uses& uses)
    : ZLBasePopUp(view),
      uses_(uses),
      banner_(view, uses.resources, uses.bootstrap, uses.shop, PrioritizeShop::Heart) {
    scope_.Listen(uses.shopRequests.ShowAddHeartPopup, [this] { Show(); });
}

void AddHeartPopup::Show() {
    // Keeps a repeated Show() from adding a second timer and listener.
    if (!IsActive()) {
        active_.Every(
            1, [this] { RefreshAll(); }, Clock::Real);
        active_.Listen(uses_.resources.OnResourceUpdate, [this] { RefreshHearts(); });
        banner_.Show();
    }
    // OnBuyHeart() charges this stored price, so the player pays what the popup displayed.
    Set(price_, uses_.resources.GetResourcePrice(HEART));
    RefreshAll();
    ZLBasePopUp::Show();
    if (uses_.levelRequests.IsLevelStarted())
        uses_.ads.HideBannerAds();
}

void AddHeartPopup::OnClose() {
    banner_.Hide();
    uses_.toasts.ClearAll();
    if (uses_.levelRequests.IsLevelStarted())
        uses_.ads.ShowBannerAds();
}

void AddHeartPopup::OnBuyHeart() {
    // Fullness is checked first, so no coins are spent when no heart is needed.
    if (IsFull())
        SayFull();
    else if (uses_.resources.TryUseCoin(price_, /*showShop=*/true))
        AddHearts(uses_.resources.MaxHeart(), "Buy_Heart_UseCoin");
}

void AddHeartPopup::OnWatchAd() {
    if (IsFull())
        SayFull();
    else
        uses_.ads.ShowRewardedVideo([this] { AddHearts(kVideoHearts, "Buy_Heart_WatchAds"); });
}

void AddHeartPopup::OnFree() {
    uses_.socialRequests.ShowClanHelpList();
}

void AddHeartPopup::RefreshAll() {
    RefreshHearts();
    const bool isClanMember = uses_.user.IsClanUnlocked() && uses_.socialRequests.IsInClan();
    // Outside a clan, or before clans are unlocked, the count is 0 and the video stays on offer.
    Set(helpCount_, isClanMember ? uses_.socialRequests.CountHelpListCanTake() : 0);
}

void AddHeartPopup::RefreshHearts() {
    Set(coolDown_, uses_.resources.GetRemainTimeUntilNextHeartRecoveryText());
    Set(heartCount_, uses_.resources.GetResourceValueText(HEART));
    Set(isFull_, IsFull());
}

bool AddHeartPopup::IsFull() const {
    // The comparison also treats a quantity above the maximum as full.
    return uses_.resources.GetResourceQuantity(HEART) >= uses_.resources.MaxHeart();
}

void AddHeartPopup::SayFull() {
    uses_.toasts.CreateNotification("Heart is full!", view_.landmarks.PositionOf("heartNotify"));
}

void AddHeartPopup::AddHearts(int count, const QString& event) {
    uses_.resources.SetResourceQuantity(count, HEART);
    uses_.analytics.OnEvent(event);
    Hide();
}

} // namespace brivane
