/*
 * Keeps a screen's active flag in step with the stack of active screens, and clears what was
 * scoped to one showing when it ends.
 */
#include "framework/ui/Screen.h"

#include "framework/ui/ScreenStack.h"

namespace brivane {

Screen::~Screen() {
    // `OnDeactivated` does not run here, since the subclass is already destroyed.
    view_.screens.Forget(*this);
}

void Screen::SetActive(bool active) {
    const bool wasActive = std::exchange(isActive_, active);
    if (active) {
        view_.screens.Raise(*this);
    } else if (wasActive) {
        view_.screens.Remove(*this);
        active_.Clear();
        OnDeactivated();
    }
}

} // namespace brivane
