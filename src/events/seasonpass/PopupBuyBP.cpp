/*
 * Offers the premium pass at its price and hands the purchase over to BPController.
 */
#include "events/seasonpass/PopupBuyBP.h"

#include "events/seasonpass/BPController.h"
#include "framework/config/GameGlobalConfig.h"
#include "store/purchases/PurchaseController.h"

namespace brivane {

void PopupBuyBP::Show() {
    // The price is set on each showing, before the base popup opens, with the config's default
    // passed along.
    priceTxt_.SetPackageId(PurchaseController::ProductBP, controller_.Config().DefaultPriceForBp);
    ZLBasePopUp::Show();
}

void PopupBuyBP::BuyPremiumPass() {
    controller_.BuyPremiumPass();
}

int PopupBuyBP::MaxHeart() const {
    return GameGlobalConfig::BP_PREMIUM_MAX_HEART;
}

} // namespace brivane
