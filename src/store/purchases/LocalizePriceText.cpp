/*
 * Shows a default price at once, then swaps in the store's price when purchasing is initialised.
 */
#include "store/purchases/LocalizePriceText.h"

#include "store/purchases/PurchaseController.h"

namespace brivane {

void LocalizePriceText::SetPackageId(const QString& packId, const QString& defaultPrice) {
    Set(text_, defaultPrice);
    // Ends the wait for the previous pack, whose price could otherwise overwrite this one.
    loading_.Stop();
    loading_ = scope_.Start(Load(packId));
}

// packId is taken by value because the coroutine can outlive the caller's string.
Routine LocalizePriceText::Load(QString packId) {
    co_await Until([this] { return purchases_.IsInitialized(); });
    if (const QString price = purchases_.GetLocalizePriceString(packId); !price.isEmpty())
        Set(text_, price);
}

} // namespace brivane
