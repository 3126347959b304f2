/*
 * Passes a click on to the offer while it is for sale, and otherwise logs the popup's refusal.
 */
#include "store/shop/offers/OfferPopup.h"

#include "store/StoreLog.h"

namespace brivane {

void OfferPopup::OnBuy() {
    if (offer_->IsForSale())
        offer_->OnBuy();
    else
        qCInfo(storeLog, "%s", refusal_);
}

} // namespace brivane
