/*
 * Keeps the active screens in a list, last raised last, and signals each change after the list is
 * updated, so listeners see the new order.
 */
#include "framework/ui/ScreenStack.h"

#include "framework/ui/Screen.h"

namespace brivane {

void ScreenStack::Raise(Screen& screen) {
    // Taking the screen out first moves it to the end instead of listing it twice.
    std::erase(active_, &screen);
    active_.push_back(&screen);
    Raised(screen);
}

void ScreenStack::Remove(Screen& screen) {
    std::erase(active_, &screen);
    Removed(screen);
}

void ScreenStack::Forget(Screen& screen) {
    std::erase(active_, &screen);
    // Sent from the destructor of `Screen`, so listeners must not rely on the subclass.
    Forgotten(screen);
}

Screen* ScreenStack::FindActive(const QString& viewName) const {
    const auto screen = std::ranges::find(active_, viewName, &Screen::ViewName);
    return screen == active_.end() ? nullptr : *screen;
}

} // namespace brivane
