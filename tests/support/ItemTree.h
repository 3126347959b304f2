#pragma once

#include <QQuickItem>

namespace brivane {

/// Visits the visible items under `item`, topmost first, until `visit` returns true.
bool AnyVisible(QQuickItem* item, const std::function<bool(QQuickItem*)>& visit);
/// The texts under `view` that `cover` lies over, as far as they can be seen: a list's rows scrolled out of
/// it are not.
QStringList TextsUnder(QQuickItem* view, const QQuickItem* cover);

} // namespace brivane
