#pragma once

#include "framework/widgets/ScrollSnapRect.h"

namespace brivane {

class EventManager;
struct BuildingFeatureActiveScrollRectSwipeEvent;
struct HomeModule;
struct HomeRequests;

/// The five pages. It tells each page's screen when it comes into view and when it leaves.
class HomeScroller final : public ScrollSnapRect {
    Q_OBJECT

public:
    /// `home` turns the page; the swipe is switched on `bus`.
    HomeScroller(const ViewServices& view, EventManager& bus, HomeRequests& home, HomeModule& module);

    void LerpToPage(int page) override;
    /// Back to the starting page, at once.
    void Reset();

private:
    void OnPageChanged(int previousPage);
    void ActiveSwipe(const BuildingFeatureActiveScrollRectSwipeEvent& event);

    EventManager& bus_;
    HomeModule& module_;
};

} // namespace brivane
