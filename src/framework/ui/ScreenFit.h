#pragma once

#include <QRectF>

namespace brivane {

/// Fits the stage to a screen. Rectangles are in the window's pixels, y down.
namespace ScreenFit {

struct StagePlacement {
    QPointF topLeft;
    /// In stage units.
    QSizeF size;
    qreal scale = 1;
};

struct Conform {
    bool x = true;
    bool y = true;
    bool bottomY = true;
};

/// A tall screen is filled across the stage's width, and a wider one down its height.
StagePlacement PlaceStage(const QRectF& area);
/// The part of a screen to use, given the part that no notch or system bar covers.
QRectF SafeArea(QRectF uncovered, QSizeF screen, Conform conform = {});

} // namespace ScreenFit

} // namespace brivane
