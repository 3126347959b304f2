/*
 * Matches the cells to a list of bundle ids and slides the view to the selected page, announcing
 * the choice before the scroll starts.
 */
#include "store/banner/MyScrollView.h"

namespace brivane {

namespace {

constexpr double kScrollTime = 0.35;

} // namespace

void MyScrollView::UpdateData(const std::vector<int>& bundleIds) {
    const int count = static_cast<int>(bundleIds.size());
    // Existing cells are reused: going from three ids to two removes cells_[2] and refills cells 0
    // and 1.
    while (cells_.Count() > count)
        cells_.Remove(cells_[count]);
    while (cells_.Count() < count)
        cells_.Emplace(view_, resources_, bootstrap_, shop_);
    for (int page = 0; page < count; ++page)
        cells_[page].UpdateContent(bundleIds[page]);
}

void MyScrollView::SelectCell(int index) {
    if (index < 0 || index >= cells_.Count() || index == selectedIndex_)
        return;
    selectedIndex_ = index;
    OnSelectionChanged(index);
    scope_.Play(
        position_.To(static_cast<float>(index), kScrollTime).SetEase(Ease::OutCubic).SetClock(Clock::Real));
}

} // namespace brivane
