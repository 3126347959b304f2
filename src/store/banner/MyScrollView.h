#pragma once

#include "engine/TweenedValue.h"
#include "framework/ui/ObjectList.h"
#include "store/banner/CustomPackItem.h"

namespace brivane {

/// Bundles side by side, one in view at a time.
class MyScrollView final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QObject* cells READ Cells CONSTANT)
    /// The page in view, with a fraction while it scrolls.
    Q_PROPERTY(QObject* position READ Position CONSTANT)

public:
    MyScrollView(const ViewServices& view, const GameResourceManager& resources, const Bootstrap& bootstrap,
                 ShopController& shop)
        : ViewModel(view), resources_(resources), bootstrap_(bootstrap), shop_(shop) {}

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
    const GameResourceManager& resources_;
    const Bootstrap& bootstrap_;
    ShopController& shop_;
    ObjectList<CustomPackItem> cells_;
    TweenedValue position_;
    int selectedIndex_ = 0;
};

} // namespace brivane
