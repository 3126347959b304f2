/*
 * Shows the coin balance above a ShopPage and opens on the featured bundles. The balance is read
 * again on each resource update as well as in Show.
 */
#include "store/shop/ShopPanel.h"

#include "framework/resources/GameResourceManager.h"

namespace brivane {

ShopPanel::ShopPanel(const ViewServices& view, GameResourceManager& resources, const Bootstrap& bootstrap,
                     ShopController& shop)
    : Screen(view, Layer::Popup),
      resources_(resources),
      shop_(shop),
      page_(view, resources, bootstrap, shop) {
    scope_.Listen(resources.OnResourceUpdate, [this] { ShowCoins(); });
}

void ShopPanel::Show() {
    ShowCoins();
    page_.ShowFeaturedBundles();
    SetActive(true);
}

void ShopPanel::SetContainerHeight(int height) {
    // Has to be stored before the refresh, which asks the same controller for the featured ids.
    shop_.calculatePacksCanDisplay.containerHeight = height;
    page_.RefreshShop();
}

void ShopPanel::ShowCoins() {
    Set(coins_, resources_.GetCoinQuantityText());
}

} // namespace brivane
