/*
 * Keeps the fill shown for one layer and finds the point where its surface lies, which is where
 * flying ingredients land.
 */
#include "home/building/BuidlingFeatureElement.h"

namespace brivane {

void BuidlingFeatureElement::Initialize(float progress) {
    progress_ = progress;
    emit changed();
}

void BuidlingFeatureElement::UpdateFillProgress(float to) {
    Initialize(std::max(to, progress_));
    emit ingredientArrived();
}

// The rect has y down from the canvas corner, the result y up from its centre. For a rect at (300,
// 500) sized 200 by 200 and a fill of 0.5, x is 400 - 400 = 0 and y is 400 - 700 + 100 = -200.
Vec2 BuidlingFeatureElement::GetFrom(float percent) const {
    constexpr float kCentre = BuildingFeatureEntityIngredientData::kCanvasSize / 2;
    const QRectF rect = Rect();
    return {static_cast<float>(rect.center().x() - kCentre),
            static_cast<float>(kCentre - rect.bottom() + rect.height() * percent)};
}

} // namespace brivane
