#include "support/ItemTree.h"

namespace brivane {
namespace {

/// A list keeps the rows that wait to be reused. They are not drawn, but still call themselves visible.
bool IsSpareRow(QQuickItem* item) {
    QQuickItem* list = item->parentItem()->parentItem();
    if (!list || !list->property("reuseItems").toBool())
        return false;
    const auto part = [list](const char* name) { return list->property(name).value<QQuickItem*>(); };
    if (item->parentItem() != part("contentItem") || item == part("headerItem") || item == part("footerItem"))
        return false;
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem*, row),
                              Q_ARG(qreal, item->x() + item->width() / 2),
                              Q_ARG(qreal, item->y() + item->height() / 2));
    return row != item;
}

} // namespace

bool AnyVisible(QQuickItem* item, const std::function<bool(QQuickItem*)>& visit) {
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return std::any_of(children.rbegin(), children.rend(), [&](QQuickItem* child) {
        return child->isVisible() && child->opacity() > 0 && !IsSpareRow(child) &&
               (visit(child) || AnyVisible(child, visit));
    });
}

} // namespace brivane
