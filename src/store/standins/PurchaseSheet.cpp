/*
 * Shows the order that the local billing is waiting on and passes the player's answer back to it.
 */
#include "store/standins/PurchaseSheet.h"

#include "platform/billing/LocalBilling.h"

namespace brivane {

PurchaseSheet::PurchaseSheet(const ViewServices& view, LocalBilling& billing)
    : Screen(view, Layer::Sheet), billing_(billing) {
    scope_.Listen(billing.OrderChanged, [this] { Refresh(); });
}

void PurchaseSheet::Answer(bool buys) {
    billing_.Answer(buys);
}

void PurchaseSheet::Refresh() {
    const Product* order = billing_.Order();
    // Without an order the last title and price stay in place, and the sheet is just deactivated
    // below.
    if (order) {
        Set(title_, order->title);
        Set(price_, order->localizedPriceString);
    }
    Set(isAwaitingAnswer_, billing_.IsAwaitingAnswer());
    SetActive(order != nullptr);
}

} // namespace brivane
