#include "store/shop/ShopPanel.h"

#include "framework/resources/GameResourceManager.h"

namespace brivane {

ShopPanel::ShopPanel(Services& services, ShopController& shop)
    : Screen(services, Layer::Popup), shop_(shop), page_(services, shop) {
    scope_.Listen(services.resources.OnResourceUpdate, [this] { ShowCoins(); });
}

void ShopPanel::Show() {
    ShowCoins();
    page_.ShowFeaturedBundles();
    SetActive(true);
}

void ShopPanel::SetContainerHeight(int height) {
    shop_.calculatePacksCanDisplay.containerHeight = height;
    page_.RefreshShop();
}

void ShopPanel::ShowCoins() {
    Set(coins_, services_.resources.GetCoinQuantityText());
}

} // namespace brivane
