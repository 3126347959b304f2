#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace brivane {

/// Named values, in the order they are sent.
using EventParameters = std::vector<std::pair<QString, QVariant>>;

} // namespace brivane
