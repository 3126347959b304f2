#pragma once

#include "store/banner/MyScrollView.h"

namespace brivane {

class Bootstrap;
class GameResourceManager;

/// Advertises the bundle that best answers a shortage, and after each purchase the next best. It hears
/// of purchases while hidden too, so one made elsewhere moves the next showing on.
class FeaturedBannerScrollViewController {
public:
    /// `resources` keeps the count that moves the banner on.
    FeaturedBannerScrollViewController(const ViewServices& view, GameResourceManager& resources,
                                       const Bootstrap& bootstrap, ShopController& shop,
                                       PrioritizeShop prioritizeShop);

    void Show();
    /// The next showing starts again from the best bundle.
    void Hide();
    void UpdateScrollView();
    /// Turns a page every few seconds from now until it is hidden.
    void CycleBetweenPages();

    MyScrollView& ScrollView() { return bundleScrollView_; }

private:
    void TurnPage();

    GameResourceManager& resources_;
    ShopController& shop_;
    PrioritizeShop prioritizeShop_;
    MyScrollView bundleScrollView_;
    TaskHandle cycle_;
    Scope scope_;
    Scope shown_;
};

} // namespace brivane
