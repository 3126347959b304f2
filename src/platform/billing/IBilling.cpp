/*
 * Strips dollar signs from both ends of a price and reads the rest as a number.
 */
#include "platform/billing/IBilling.h"

#include <cmath>

namespace brivane {

std::optional<double> ParsePrice(QStringView text) {
    while (text.startsWith('$'))
        text = text.sliced(1);
    while (text.endsWith('$'))
        text.chop(1);
    bool isNumber = false;
    const double price = text.toDouble(&isNumber);
    // "inf" and "nan" also convert, so they are refused here.
    return isNumber && std::isfinite(price) && price >= 0 ? std::optional(price) : std::nullopt;
}

} // namespace brivane
