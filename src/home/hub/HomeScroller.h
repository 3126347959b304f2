#pragma once

#include "framework/widgets/ScrollSnapRect.h"

namespace brivane {

struct Services;
struct BuildingFeatureActiveScrollRectSwipeEvent;
struct HomeModule;

/// The five pages. It tells each page's screen when it comes into view and when it leaves.
class HomeScroller final : public ScrollSnapRect {
    Q_OBJECT

private:
    /// The whole framework, until this view model takes by name the parts it uses.
    Services& services_;

public:
    HomeScroller(Services& services, HomeModule& home);

    void LerpToPage(int page) override;
    /// Back to the starting page, at once.
    void Reset();

private:
    void OnPageChanged(int previousPage);
    void ActiveSwipe(const BuildingFeatureActiveScrollRectSwipeEvent& event);

    HomeModule& home_;
};

} // namespace brivane
