/*
 * Turns the home pages and keeps their screens in step. LerpToPage and Reset both note the old
 * page, move, and hand over to OnPageChanged, which hides the screen being left and shows the one
 * being entered. Swiping is switched separately, by an event on the bus.
 */
#include "home/hub/HomeScroller.h"

#include "framework/bus/EventManager.h"
#include "framework/requests/HomeRequests.h"
#include "home/HomePages.h"
#include "home/building/BuildingFeatureUI.h"
#include "social/clan/ClanUI.h"
#include "social/leaderboard/LeaderboardUI.h"
#include "store/shop/ShopController.h"

namespace brivane {

HomeScroller::HomeScroller(const ViewServices& view, EventManager& bus, HomeRequests& home,
                           const Pages& pages)
    : ScrollSnapRect(view, bus, HomePages::kCount, HomePages::kHome), bus_(bus), pages_(pages) {
    scope_.Listen(home.LerpToPage, [this](int page) { LerpToPage(page); });
    bus_.AddListener(scope_, this, &HomeScroller::ActiveSwipe);
}

void HomeScroller::LerpToPage(int page) {
    // Read before the move, since afterwards CurrentPage no longer tells which screen to hide.
    const int previousPage = CurrentPage();
    ScrollSnapRect::LerpToPage(page);
    OnPageChanged(previousPage);
}

void HomeScroller::Reset() {
    const int previousPage = CurrentPage();
    SetPage(HomePages::kHome);
    // A jump home goes through here too, or the leaderboard or clan screen would stay shown.
    OnPageChanged(previousPage);
}

void HomeScroller::OnPageChanged(int previousPage) {
    const int page = CurrentPage();
    // Stands before the same-page return, so asking for the shop while on it still brings up its
    // left page.
    if (page == HomePages::kShop)
        pages_.shop.ShowShopLeftPage();
    if (page == previousPage)
        return;

    if (previousPage == HomePages::kLeaderboard)
        pages_.leaderboard.Hide();
    else if (previousPage == HomePages::kClan)
        pages_.clan.Hide();

    if (page == HomePages::kLeaderboard)
        pages_.leaderboard.Show();
    else if (page == HomePages::kClan)
        pages_.clan.Show();
}

void HomeScroller::ActiveSwipe(const BuildingFeatureActiveScrollRectSwipeEvent& event) {
    // An entity's chest closes in build mode, where there are no tabs to find the way back by.
    SetSwipeEnabled(event.status && !pages_.building.IsActive());
    if (event.surfToPageOne)
        bus_.Broadcast(BuildingFeatureSetPageEvent{.pageIndex = HomePages::kHome}, "ActiveSwipe");
}

} // namespace brivane
