/*
 * Builds the shop's items once, in the constructor, and afterwards changes only which of them have
 * a row. Both views go through ShowOnly with their own filter, and isFeatured_ remembers the last
 * one so that RefreshShop can run it again. Rows hold plain pointers into shopItems_, which owns
 * the items, so an item must not be removed while a row still points to it.
 */
#include "store/shop/ShopPage.h"

#include "store/shop/items/CoinBundleShopItem.h"
#include "store/shop/items/LimitedBundleShopItem.h"
#include "store/shop/items/NoAdsBundleShopItem.h"
#include "store/shop/items/NormalBundleShopItem.h"
#include "store/shop/items/SpecialAdsBundleShopItem.h"
#include "store/shop/items/StarterBundleShopItem.h"

namespace brivane {

ShopPage::ShopPage(const ViewServices& view, const GameResourceManager& resources, const Bootstrap& bootstrap,
                   ShopController& shop)
    : ViewModel(view), resources_(resources), bootstrap_(bootstrap), shop_(shop) {
    InitShopItems(shop.ShopConfig());
}

void ShopPage::ShowFeaturedBundles() {
    Set(isFeatured_, true);
    // The ids are fetched once per call and kept in the filter. They only select: the rows follow
    // the order of shopItems_, not the priority.
    ShowOnly([ids = shop_.GetFeaturedBundleIdsByPriority()](const ShopItem& item) {
        return std::ranges::count(ids, item.BundleId()) > 0;
    });
}

void ShopPage::ShowAllBundles() {
    Set(isFeatured_, false);
    // IsForSale is virtual, so calling it through the member pointer still reaches each item's own
    // override.
    ShowOnly(&ShopItem::IsForSale);
}

void ShopPage::RefreshShop() {
    if (isFeatured_)
        ShowFeaturedBundles();
    else
        ShowAllBundles();
}

void ShopPage::OnActivateLimitedBundle(int bundleId) {
    for (const auto& item : shopItems_)
        if (auto* limited = qobject_cast<LimitedBundleShopItem*>(item.get());
            limited && item->BundleId() == bundleId)
            limited->UpdateEndTime();
}

// The order of insertion is the order on screen, as ShowOnly keeps it.
void ShopPage::InitShopItems(const ShopConfigSO& config) {
    shopItems_.push_back(std::make_unique<StarterBundleShopItem>(view_, resources_, bootstrap_, shop_));
    shopItems_.push_back(std::make_unique<SpecialAdsBundleShopItem>(view_, resources_, bootstrap_, shop_));
    shopItems_.push_back(std::make_unique<NoAdsBundleShopItem>(view_, resources_, bootstrap_, shop_));
    for (const NormalBundleConfig& bundle : config.normalBundles)
        shopItems_.push_back(
            std::make_unique<NormalBundleShopItem>(view_, resources_, bootstrap_, shop_, bundle));
    for (const CoinBundleConfig& bundle : config.coinBundles)
        shopItems_.push_back(
            std::make_unique<CoinBundleShopItem>(view_, resources_, bootstrap_, shop_, bundle));
}

void ShopPage::ShowOnly(const std::function<bool(const ShopItem&)>& isShown) {
    std::vector<ShopRow> rows;
    for (const auto& item : shopItems_)
        if (isShown(*item))
            rows.push_back({item.get()});
    // Compares by item pointer and leaves the model alone when the same items would appear in the
    // same order, so a refresh that changes nothing doesn't reassign the rows.
    if (!std::ranges::equal(rows, rows_.Rows(), {}, &ShopRow::shopItem, &ShopRow::shopItem))
        rows_.Assign(std::move(rows));
}

} // namespace brivane
