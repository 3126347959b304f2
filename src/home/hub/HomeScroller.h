#pragma once

#include "framework/widgets/ScrollSnapRect.h"

namespace brivane {

class BuildingFeatureUI;
class ClanUI;
class EventManager;
class LeaderboardUI;
class ShopController;
struct BuildingFeatureActiveScrollRectSwipeEvent;
struct HomeRequests;

/// The five pages. It tells each page's screen when it comes into view and when it leaves.
class HomeScroller final : public ScrollSnapRect {
    Q_OBJECT

public:
    /// The pages that hear when they come and go, and building's screen, which holds the swipe while open.
    struct Pages {
        ShopController& shop;
        LeaderboardUI& leaderboard;
        ClanUI& clan;
        const BuildingFeatureUI& building;
    };

    /// `home` turns the page; the swipe is switched on `bus`.
    HomeScroller(const ViewServices& view, EventManager& bus, HomeRequests& home, const Pages& pages);

    void LerpToPage(int page) override;
    /// Back to the starting page, at once.
    void Reset();

private:
    void OnPageChanged(int previousPage);
    void ActiveSwipe(const BuildingFeatureActiveScrollRectSwipeEvent& event);

    EventManager& bus_;
    const Pages pages_;
};

} // namespace brivane
