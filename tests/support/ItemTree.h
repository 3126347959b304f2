#pragma once

#include <QQuickItem>

namespace brivane {

/// Visits the visible items under `item`, topmost first, until `visit` returns true.
bool AnyVisible(QQuickItem* item, const std::function<bool(QQuickItem*)>& visit);

} // namespace brivane
