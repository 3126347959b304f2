#pragma once

#include "engine/Node.h"

#include <QPointF>
#include <QSizeF>

namespace brivane {

struct PropLook {
    QString art;
    /// In cells.
    QSizeF size;
    /// The point that stands at the prop's position, in fractions of the picture from its top left.
    QPointF pivot{0.5, 0.5};
    float z = 0;
};

/// A picture that moves over the board, in cell units: a tool, a booster, a die, a coin.
class Prop final : public Node {
    Q_OBJECT
    Q_PROPERTY(QString art READ Art NOTIFY dressed)
    Q_PROPERTY(QSizeF size READ Size NOTIFY dressed)
    Q_PROPERTY(QPointF pivot READ Pivot NOTIFY dressed)

public:
    void Dress(PropLook look);
    /// Moves with `leader` until `StopFollowing`.
    void Follow(const Node& leader, Vec2 offset = {});
    void StopFollowing() { disconnect(following_); }

    const QString& Art() const { return look_.art; }
    QSizeF Size() const { return look_.size; }
    QPointF Pivot() const { return look_.pivot; }

signals:
    void dressed();

private:
    PropLook look_;
    QMetaObject::Connection following_;
};

} // namespace brivane
