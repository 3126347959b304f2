/*
 * Fills a scroll view with bundle ids that the shop orders for one priority, and can turn its
 * pages on a timer. Show() and the purchase signal both lead to UpdateScrollView(), which refills
 * the cells and goes back to the first page. The shared count in GameResourceManager is raised
 * there and reset by Hide().
 */
#include "store/banner/FeaturedBannerScrollViewController.h"

#include "framework/resources/GameResourceManager.h"

namespace brivane {

namespace {

constexpr double kPageTime = 4;

} // namespace

FeaturedBannerScrollViewController::FeaturedBannerScrollViewController(const ViewServices& view,
                                                                       GameResourceManager& resources,
                                                                       const Bootstrap& bootstrap,
                                                                       ShopController& shop,
                                                                       PrioritizeShop prioritizeShop)
    : resources_(resources),
      shop_(shop),
      prioritizeShop_(prioritizeShop),
      bundleScrollView_(view, resources, bootstrap, shop),
      scope_(view.scheduler),
      shown_(view.scheduler) {
    scope_.Listen(shop_.OnPackagePurchased, [this](const QString&) { UpdateScrollView(); });
}

void FeaturedBannerScrollViewController::Show() {
    UpdateScrollView();
}

void FeaturedBannerScrollViewController::Hide() {
    shown_.Clear();
    resources_.CountNormalBundlePurchased = 0;
}

void FeaturedBannerScrollViewController::UpdateScrollView() {
    const std::vector<int> ids = shop_.GetFeaturedBundleIdsByPriorityForBanner(prioritizeShop_);
    // front() needs at least one id. The count goes up after the list is fetched, so it cannot
    // affect this list.
    if (shop_.CheckNormalBundle(ids.front()))
        ++resources_.CountNormalBundlePurchased;
    bundleScrollView_.UpdateData(ids);
    bundleScrollView_.SelectCell(0);
}

void FeaturedBannerScrollViewController::CycleBetweenPages() {
    // Stopping the old timer first keeps a second call from leaving two running.
    cycle_.Stop();
    cycle_ = shown_.Every(
        kPageTime, [this] { TurnPage(); }, Clock::Real);
}

void FeaturedBannerScrollViewController::TurnPage() {
    // With three cells the index goes 0, 1, 2; then 2 + 1 < 3 fails and it returns to 0.
    if (bundleScrollView_.GetIndex() + 1 < bundleScrollView_.Cells()->Count())
        bundleScrollView_.SelectNextCell();
    else
        bundleScrollView_.SelectCell(0);
}

} // namespace brivane
