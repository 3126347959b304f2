/*
 * Walks the tree of Qt Quick items the way a player sees it, front to back and without what is
 * hidden. AnyVisible does the walking and asks IsSpareRow to leave out pooled list rows;
 * TextsUnder uses it to gather texts and SeenRect to judge which of them show beneath a cover.
 */
#include "support/ItemTree.h"

namespace brivane {
namespace {

// Cuts the item's rectangle by each ancestor that clips. A row at y 500 to 560 in a list that
// shows 0 to 400 ends up empty, and so intersects nothing.
QRectF SeenRect(const QQuickItem* item) {
    QRectF rect = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem())
        if (outer->clip())
            rect &= outer->mapRectToScene(outer->boundingRect());
    return rect;
}

/// A list keeps the rows that wait to be reused. They are not drawn, but still call themselves visible.
bool IsSpareRow(QQuickItem* item) {
    // Rows sit in the list's content item, which makes the list their grandparent. The walk
    // reaches items as children, so the first parent exists, but the second may be null.
    QQuickItem* list = item->parentItem()->parentItem();
    if (!list || !list->property("reuseItems").toBool())
        return false;
    const auto part = [list](const char* name) { return list->property(name).value<QQuickItem*>(); };
    if (item->parentItem() != part("contentItem") || item == part("headerItem") || item == part("footerItem"))
        return false;
    QQuickItem* row = nullptr;
    // Asks the list which row it has at the centre of this one. Another row, or none, means that
    // this one is spare.
    QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem*, row),
                              Q_ARG(qreal, item->x() + item->width() / 2),
                              Q_ARG(qreal, item->y() + item->height() / 2));
    return row != item;
}

} // namespace

bool AnyVisible(QQuickItem* item, const std::function<bool(QQuickItem*)>& visit) {
    QList<QQuickItem*> children = item->childItems();
    // With equal z, the later child is drawn on top. Children a, b, c with z 0, 1, 0 sort to a, c,
    // b and are visited as b, c, a.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return std::any_of(children.rbegin(), children.rend(), [&](QQuickItem* child) {
        return child->isVisible() && child->opacity() > 0 && !IsSpareRow(child) &&
               (visit(child) || AnyVisible(child, visit));
    });
}

QStringList TextsUnder(QQuickItem* view, const QQuickItem* cover) {
    const QRectF covered = SeenRect(cover);
    QStringList texts;
    AnyVisible(view, [&](QQuickItem* item) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty() && item->property("font").isValid() && SeenRect(item).intersects(covered))
            texts.append(text);
        return false;
    });
    return texts;
}

} // namespace brivane
