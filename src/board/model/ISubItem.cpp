/*
 * Names a piece's shape from the quarters it covers.
 */
#include "board/model/ISubItem.h"

namespace brivane {

ShapeType ISubItem::DetectShape() const {
    const auto covers = [this](Cell a, Cell b) { return shape_.Contains(a) && shape_.Contains(b); };
    if (shape_.size() == 1)
        return ShapeType::OneQuarter;
    if (shape_.size() == 4)
        return ShapeType::Full;
    // Reached with two or three quarters. Three contain a horizontal pair and so count as
    // Horizontal, while a diagonal pair ends as Unknown.
    if (covers({0, 0}, {1, 0}) || covers({0, 1}, {1, 1}))
        return ShapeType::Horizontal;
    if (covers({0, 0}, {0, 1}) || covers({1, 0}, {1, 1}))
        return ShapeType::Vertical;
    return ShapeType::Unknown;
}

} // namespace brivane
