#pragma once

#include "framework/ui/RowModel.h"
#include "store/shop/items/ShopItem.h"

namespace brivane {

struct ShopRow {
    Q_GADGET
    Q_PROPERTY(QObject* shopItem MEMBER shopItem)

public:
    QObject* shopItem = nullptr;
};

/// The shop's list: either the featured few with a button for more, or all that is for sale.
class ShopPage final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QObject* rows READ Rows CONSTANT)
    Q_PROPERTY(bool featured MEMBER isFeatured_ NOTIFY changed)

public:
    ShopPage(const ViewServices& view, const GameResourceManager& resources, const Bootstrap& bootstrap,
             ShopController& shop);

    void ShowFeaturedBundles();
    Q_INVOKABLE void ShowAllBundles();
    /// Keeps whichever of the two views is up.
    void RefreshShop();
    void OnActivateLimitedBundle(int bundleId);

    RowModel<ShopRow>* Rows() { return &rows_; }

private:
    void InitShopItems(const ShopConfigSO& config);
    void ShowOnly(const std::function<bool(const ShopItem&)>& isShown);

    const GameResourceManager& resources_;
    const Bootstrap& bootstrap_;
    ShopController& shop_;
    std::vector<std::unique_ptr<ShopItem>> shopItems_;
    RowModel<ShopRow> rows_;
    bool isFeatured_ = false;
};

} // namespace brivane
