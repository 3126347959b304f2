/*
 * Shows a default price until the shop can supply the localized one.
 */
#include "framework/widgets/LocalizePriceText.h"

#include "framework/requests/ShopRequests.h"

namespace brivane {

void LocalizePriceText::SetPackageId(const QString& packId, const QString& defaultPrice) {
    Set(text_, defaultPrice);
    // Stops the wait for an earlier pack, whose price could otherwise replace this one.
    loading_.Stop();
    loading_ = scope_.Start(Load(packId));
}

// Takes the id by value, since the routine outlives the call that starts it.
Routine LocalizePriceText::Load(QString packId) {
    co_await Until([this] { return services_.shop.IsLocalizePriceAvailable(); });
    if (const QString price = services_.shop.GetLocalizePriceString(packId); !price.isEmpty())
        Set(text_, price);
}

} // namespace brivane
