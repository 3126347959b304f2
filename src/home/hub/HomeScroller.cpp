#include "home/hub/HomeScroller.h"

#include "framework/bus/EventManager.h"
#include "framework/requests/HomeRequests.h"
#include "home/HomeModule.h"
#include "home/HomePages.h"
#include "social/SocialModule.h"
#include "social/clan/ClanUI.h"
#include "social/leaderboard/LeaderboardUI.h"
#include "store/StoreModule.h"

namespace brivane {

HomeScroller::HomeScroller(const ViewServices& view, EventManager& bus, HomeRequests& home,
                           HomeModule& module)
    : ScrollSnapRect(view, bus, HomePages::kCount, HomePages::kHome), bus_(bus), module_(module) {
    scope_.Listen(home.LerpToPage, [this](int page) { LerpToPage(page); });
    bus_.AddListener(scope_, this, &HomeScroller::ActiveSwipe);
}

void HomeScroller::LerpToPage(int page) {
    const int previousPage = CurrentPage();
    ScrollSnapRect::LerpToPage(page);
    OnPageChanged(previousPage);
}

void HomeScroller::Reset() {
    const int previousPage = CurrentPage();
    SetPage(HomePages::kHome);
    OnPageChanged(previousPage);
}

void HomeScroller::OnPageChanged(int previousPage) {
    const int page = CurrentPage();
    if (page == HomePages::kShop)
        module_.store.shop.ShowShopLeftPage();
    if (page == previousPage)
        return;

    if (previousPage == HomePages::kLeaderboard)
        module_.social.LeaderboardPage().Hide();
    else if (previousPage == HomePages::kClan)
        module_.social.ClanPage().Hide();

    if (page == HomePages::kLeaderboard)
        module_.social.LeaderboardPage().Show();
    else if (page == HomePages::kClan)
        module_.social.ClanPage().Show();
}

void HomeScroller::ActiveSwipe(const BuildingFeatureActiveScrollRectSwipeEvent& event) {
    // An entity's chest closes in build mode, where there are no tabs to find the way back by.
    SetSwipeEnabled(event.status && !module_.building.screen.IsActive());
    if (event.surfToPageOne)
        bus_.Broadcast(BuildingFeatureSetPageEvent{.pageIndex = HomePages::kHome}, "ActiveSwipe");
}

} // namespace brivane
