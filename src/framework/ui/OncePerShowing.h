#pragma once

namespace brivane {

/// An action that a screen takes once each time it is shown, such as a request to the server: a second
/// press before the answer would only be refused, or would pay twice.
class OncePerShowing {
public:
    bool IsTaken() const { return isTaken_; }
    void Take() { isTaken_ = true; }
    /// When the screen is shown again.
    void Rearm() { isTaken_ = false; }

private:
    bool isTaken_ = false;
};

} // namespace brivane
