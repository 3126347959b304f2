#pragma once

#include "engine/Query.h"

#include <QString>

namespace brivane {

/// What the framework asks of the store.
struct ShopRequests {
    Signal<> ShowShop;
    Query<bool> IsLocalizePriceAvailable;
    Query<QString, const QString&> GetLocalizePriceString;
};

} // namespace brivane
