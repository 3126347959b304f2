#pragma once

#include "store/shop/items/ShopItem.h"

namespace brivane {

struct Services;

/// One page of the banner: a live shop item.
class CustomPackItem final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QObject* shopItem READ Item NOTIFY changed)

    /// The whole framework, until this view model takes by name the parts it uses.
    Services& services_;

public:
    CustomPackItem(Services& services, ShopController& shop)
        : ViewModel(services), services_(services), shop_(shop) {}

    /// An id that the banner cannot show leaves the page empty.
    void UpdateContent(int bundleId);

    ShopItem* Item() { return shopItem_.get(); }

private:
    std::unique_ptr<ShopItem> CreateItem(int bundleId);

    ShopController& shop_;
    std::unique_ptr<ShopItem> shopItem_;
};

} // namespace brivane
