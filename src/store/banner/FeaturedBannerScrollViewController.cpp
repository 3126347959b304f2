#include "store/banner/FeaturedBannerScrollViewController.h"

#include "framework/Services.h"
#include "framework/resources/GameResourceManager.h"

namespace brivane {

namespace {

constexpr double kPageTime = 4;

} // namespace

FeaturedBannerScrollViewController::FeaturedBannerScrollViewController(Services& services,
                                                                       ShopController& shop,
                                                                       PrioritizeShop prioritizeShop)
    : services_(services),
      shop_(shop),
      prioritizeShop_(prioritizeShop),
      bundleScrollView_(services, shop),
      scope_(services.scheduler),
      shown_(services.scheduler) {
    scope_.Listen(shop_.OnPackagePurchased, [this](const QString&) { UpdateScrollView(); });
}

void FeaturedBannerScrollViewController::Show() {
    UpdateScrollView();
}

void FeaturedBannerScrollViewController::Hide() {
    shown_.Clear();
    services_.resources.CountNormalBundlePurchased = 0;
}

void FeaturedBannerScrollViewController::UpdateScrollView() {
    const std::vector<int> ids = shop_.GetFeaturedBundleIdsByPriorityForBanner(prioritizeShop_);
    if (shop_.CheckNormalBundle(ids.front()))
        ++services_.resources.CountNormalBundlePurchased;
    bundleScrollView_.UpdateData(ids);
    bundleScrollView_.SelectCell(0);
}

void FeaturedBannerScrollViewController::CycleBetweenPages() {
    cycle_.Stop();
    cycle_ = shown_.Every(
        kPageTime, [this] { TurnPage(); }, Clock::Real);
}

void FeaturedBannerScrollViewController::TurnPage() {
    if (bundleScrollView_.GetIndex() + 1 < bundleScrollView_.Cells()->Count())
        bundleScrollView_.SelectNextCell();
    else
        bundleScrollView_.SelectCell(0);
}

} // namespace brivane
