/*
 * Sells one tool or booster for coins or a rewarded video. Show(type) stores the item, its cost
 * and the video reward, then calls the Show() without arguments; OnBuy() and OnVideoPaid() work
 * from those stored values. Both end in Finish(), which reloads the booster quantities, logs an
 * event and hides the popup.
 */
#include "store/refills/BuyToolBoosterPopup.h"

#include "framework/resources/GameResourceManager.h"
#include "store/ads/AdsController.h"
#include "store/analytics/AnalyticsController.h"
#include "store/requests/LevelRequests.h"

namespace brivane {

BuyToolBoosterPopup::BuyToolBoosterPopup(const ViewServices& view, GameResourceManager& resources,
                                         AdsController& ads, AnalyticsController& analytics,
                                         LevelRequests& levelRequests)
    : ZLBasePopUp(view),
      resources_(resources),
      ads_(ads),
      analytics_(analytics),
      levelRequests_(levelRequests) {
    // Coins can change while the popup is open, so affordability is worked out again on each
    // resource update.
    scope_.Listen(resources.OnResourceUpdate, [this] { UpdateBuyButton(); });
}

void BuyToolBoosterPopup::Show(ResourceType type) {
    const GameResourceManager& resources = resources_;
    const ToolBoosterConfigSO* config = resources.GetToolBoosterConfig(type);
    // Leaving before any field is set keeps the previous item's details intact.
    if (!config) {
        qCritical("%s is neither a tool nor a start booster.", qPrintable(ResourceTypeName(type)));
        return;
    }
    resourceType_ = type;
    Set(title_, config->itemName);
    Set(description_, config->itemDescription);
    Set(icon_, resources.GetResourceIcon(type));
    // The cost covers the whole pack: a price of 100 and a count of 3 make 300.
    Set(coinNeed_, resources.GetResourcePrice(type) * CountBuyCoin());
    Set(videoCoins_, ads_.bonusGoldAds);
    // Must follow the setting of coinNeed_, which it compares with the player's coins.
    UpdateBuyButton();
    Show();
    if (levelRequests_.IsLevelRunning())
        ads_.HideBannerAds();
}

void BuyToolBoosterPopup::OnClose() {
    if (levelRequests_.IsLevelRunning())
        ads_.ShowBannerAds();
}

void BuyToolBoosterPopup::OnBuy() {
    if (!resources_.TryUseCoin(coinNeed_, /*showShop=*/true))
        return;
    // CountBuyCoin() also went into coinNeed_, so cost and quantity change together.
    resources_.SetResourceQuantity(CountBuyCoin(), resourceType_);
    Finish("BuyTool_UseCoin_" + ResourceTypeName(resourceType_));
}

void BuyToolBoosterPopup::OnWatchAds() {
    ads_.ShowRewardedVideo([this] { OnVideoPaid(); });
}

void BuyToolBoosterPopup::UpdateBuyButton() {
    Set(isAffordable_, resources_.GetCoinQuantity() >= coinNeed_);
}

void BuyToolBoosterPopup::OnVideoPaid() {
    // A positive videoCoins_, say 50, pays that many coins; 0 means the video gives the item
    // itself.
    if (videoCoins_ > 0)
        resources_.SetCoinQuantity(videoCoins_);
    else if (videoCoins_ == 0)
        resources_.SetResourceQuantity(CountBuyVideo(), resourceType_);
    Finish("BuyTool_WatchVideo_" + (videoCoins_ > 0 ? "Coin" : ResourceTypeName(resourceType_)));
}

void BuyToolBoosterPopup::Finish(const QString& event) {
    levelRequests_.ReloadBoosterQuantity();
    analytics_.OnEvent(event);
    Hide();
}

} // namespace brivane
