/*
 * Works out how the stage is scaled and placed in an area, and which part of a screen to use.
 */
#include "framework/ui/ScreenFit.h"

#include "framework/config/Stage.h"

namespace brivane {

ScreenFit::StagePlacement ScreenFit::PlaceStage(const QRectF& area) {
    constexpr qreal kWidestPhone = 0.58;
    constexpr qreal kWidestStage = 1440;
    if (area.isEmpty())
        return {{}, {kStageSize.x, kStageSize.y}};
    // An area of 1000 by 2000 has a ratio of 0.5 and is filled by width; 1200 by 2000 has 0.6 and
    // is scaled by height.
    const bool fitsHeight = area.width() / area.height() > kWidestPhone;
    const qreal scale = fitsHeight ? area.height() / kStageSize.y : area.width() / kStageSize.x;
    // Past the widest stage the rest of the area stays empty, shared equally between both sides.
    const QSizeF size(std::min(area.width() / scale, kWidestStage), area.height() / scale);
    return {{area.center().x() - size.width() * scale / 2, area.top()}, size, scale};
}

QRectF ScreenFit::SafeArea(QRectF uncovered, QSizeF screen, Conform conform) {
    constexpr qreal kLift = 0.35;
    if (!conform.x)
        uncovered.setRect(0, uncovered.y(), screen.width(), uncovered.height());
    if (!conform.y)
        uncovered.setRect(uncovered.x(), 0, uncovered.width(), screen.height());
    // Raises the top by 35% of the strip covered at the bottom: on a screen 2000 high, an
    // uncovered part from 100 to 1900 starts at 65. This must precede the change of the bottom,
    // which would erase that strip.
    uncovered.setTop(uncovered.top() - kLift * std::max(screen.height() - uncovered.bottom(), 0.0));
    if (!conform.bottomY)
        uncovered.setBottom(screen.height());
    return uncovered;
}

} // namespace brivane
