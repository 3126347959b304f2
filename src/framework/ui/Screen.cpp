#include "framework/ui/Screen.h"

#include "framework/ui/ScreenStack.h"

namespace brivane {

Screen::~Screen() {
    services_.screens.Forget(*this);
}

void Screen::SetActive(bool active) {
    const bool wasActive = std::exchange(isActive_, active);
    if (active) {
        services_.screens.Raise(*this);
    } else if (wasActive) {
        services_.screens.Remove(*this);
        active_.Clear();
        OnDeactivated();
    }
}

} // namespace brivane
