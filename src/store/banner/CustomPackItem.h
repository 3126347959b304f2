#pragma once

#include "store/shop/items/ShopItem.h"

namespace brivane {

/// One page of the banner: a live shop item.
class CustomPackItem final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QObject* shopItem READ Item NOTIFY changed)

public:
    CustomPackItem(const ViewServices& view, const GameResourceManager& resources, const Bootstrap& bootstrap,
                   ShopController& shop)
        : ViewModel(view), resources_(resources), bootstrap_(bootstrap), shop_(shop) {}

    /// An id that the banner cannot show leaves the page empty.
    void UpdateContent(int bundleId);

    ShopItem* Item() { return shopItem_.get(); }

private:
    std::unique_ptr<ShopItem> CreateItem(int bundleId);

    const GameResourceManager& resources_;
    const Bootstrap& bootstrap_;
    ShopController& shop_;
    std::unique_ptr<ShopItem> shopItem_;
};

} // namespace brivane
