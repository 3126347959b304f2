#pragma once

#include <QString>

namespace brivane {

/// The account of a second attribution service. None is in use, so its token is empty.
struct SecondaryAttributionTracking {
    QString token;
};

} // namespace brivane
