#pragma once

#include "engine/TweenedValue.h"
#include "framework/ui/ObjectList.h"
#include "store/banner/CustomPackItem.h"

namespace brivane {

struct Services;

/// Bundles side by side, one in view at a time.
class MyScrollView final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QObject* cells READ Cells CONSTANT)
    /// The page in view, with a fraction while it scrolls.
    Q_PROPERTY(QObject* position READ Position CONSTANT)

    /// The whole framework, until this view model takes by name the parts it uses.
    Services& services_;

public:
    MyScrollView(Services& services, ShopController& shop)
        : ViewModel(services), services_(services), shop_(shop) {}

    void UpdateData(const std::vector<int>& bundleIds);
    /// Ignores a page that does not exist or is selected already.
    void SelectCell(int index);
    void SelectNextCell() { SelectCell(selectedIndex_ + 1); }
    void SelectPrevCell() { SelectCell(selectedIndex_ - 1); }
    int GetIndex() const { return selectedIndex_; }

    ObjectList<CustomPackItem>* Cells() { return &cells_; }
    TweenedValue* Position() { return &position_; }

    Signal<int> OnSelectionChanged;

private:
    ShopController& shop_;
    ObjectList<CustomPackItem> cells_;
    TweenedValue position_;
    int selectedIndex_ = 0;
};

} // namespace brivane
