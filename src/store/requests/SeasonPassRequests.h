#pragma once

#include "engine/Signal.h"

namespace brivane {

/// What the store asks of the season pass, which answers it.
struct SeasonPassRequests {
    Signal<> ShowPopupBuyBP;
};

} // namespace brivane
