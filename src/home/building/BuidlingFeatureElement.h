#pragma once

#include "engine/Vec2.h"
#include "home/building/BuildingFeatureConfig.h"

#include <QObject>

namespace brivane {

/// An element as it is shown: a layer that fills from the bottom.
class BuidlingFeatureElement final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString art READ Art CONSTANT)
    Q_PROPERTY(QRectF rect READ Rect CONSTANT)
    Q_PROPERTY(int z READ Z CONSTANT)
    Q_PROPERTY(float progress READ Progress NOTIFY changed)

public:
    BuidlingFeatureElement(int id, const Element& data) : elementId_(id), data_(data) {}

    void Initialize(float progress);
    /// An ingredient has landed. Flights overlap, so a lower fill than the one shown is ignored.
    void UpdateFillProgress(float to);
    /// The surface of a fill, from the centre of the canvas.
    Vec2 GetFrom(float percent) const;

    int ElementId() const { return elementId_; }
    int Cost() const { return data_.cost; }
    const QString& Art() const { return data_.art; }
    QRectF Rect() const { return data_.rect; }
    int Z() const { return data_.z; }
    float Progress() const { return progress_; }

signals:
    void changed();
    void ingredientArrived();

private:
    int elementId_;
    const Element& data_;
    float progress_ = 0;
};

} // namespace brivane
