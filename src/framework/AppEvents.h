#pragma once

#include "engine/Signal.h"

namespace brivane {

/// What the window and the process report.
struct AppEvents {
    Signal<bool> FocusChanged;
    /// The last chance to save.
    Signal<> Quitting;
    /// Raised after the item under the pointer has handled it.
    Signal<> PointerReleased;
    /// A `Qt::Key`, in the development configuration only and never while a text field has the keyboard.
    Signal<int> DevKeyPressed;
};

} // namespace brivane
