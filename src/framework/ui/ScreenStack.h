#pragma once

#include "engine/Signal.h"

#include <QString>

namespace brivane {

class Screen;

/// The active screens, in the order they were raised. The window, when there is one, mirrors it.
class ScreenStack {
public:
    void Raise(Screen& screen);
    void Remove(Screen& screen);
    /// For a screen that is being destroyed.
    void Forget(Screen& screen);

    const std::vector<Screen*>& Active() const { return active_; }
    Screen* FindActive(const QString& viewName) const;

    Signal<Screen&> Raised;
    Signal<Screen&> Removed;
    Signal<Screen&> Forgotten;

private:
    std::vector<Screen*> active_;
};

} // namespace brivane
