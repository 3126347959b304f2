#pragma once

#include "framework/ui/Screen.h"

namespace brivane {

/// Dims the home screen around the Build button, and points at it.
class TutorialArrowBox final : public Screen {
    Q_OBJECT
    Q_PROPERTY(bool showsArrow MEMBER showsArrow_ NOTIFY changed)

public:
    explicit TutorialArrowBox(Services& services) : Screen(services, Layer::Scene) {}

    /// The arrow follows a moment later, since the button may be on the move.
    void Show() {
        SetActive(true);
        Set(showsArrow_, false);
        active_.After(0.25, [this] { Set(showsArrow_, true); });
    }

private:
    bool showsArrow_ = false;
};

} // namespace brivane
