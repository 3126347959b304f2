#pragma once

#include "engine/Signal.h"

namespace brivane {

/// What the framework asks of the store, which answers both. The modules above call the store itself.
struct ShopRequests {
    Signal<> ShowShop;
    Signal<> ShowAddHeartPopup;
};

} // namespace brivane
