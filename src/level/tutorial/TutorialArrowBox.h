#pragma once

#include "framework/ui/Screen.h"

#include <QVariant>

namespace brivane {

/// Dims the home screen around the Build button, and points at it.
class TutorialArrowBox final : public Screen {
    Q_OBJECT
    Q_PROPERTY(bool showsArrow MEMBER showsArrow_ NOTIFY changed)
    /// On the stage; undefined while the arrow follows the button.
    Q_PROPERTY(QVariant arrowPoint MEMBER arrowPoint_ NOTIFY changed)

public:
    explicit TutorialArrowBox(const ViewServices& view) : Screen(view, Layer::Scene) {}

    /// The arrow follows a moment later, since the button may be on the move.
    void Show() {
        SetActive(true);
        Set(arrowPoint_, QVariant());
        Set(showsArrow_, false);
        active_.After(0.25, [this] { Set(showsArrow_, true); });
    }

    /// Points somewhere else until the next `Show`.
    void Setup(Vec2 point) { Set(arrowPoint_, QVariant(ToPoint(point))); }

private:
    QVariant arrowPoint_;
    bool showsArrow_ = false;
};

} // namespace brivane
