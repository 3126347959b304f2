#pragma once

#include "engine/WallClock.h"
#include "framework/ui/MenuButton.h"

namespace brivane {

/// An event's button on the home page, captioned with the time left.
class EventMenuButton final : public MenuButton {
public:
    using MenuButton::MenuButton;

    void SetEventEndTime(const WallClock& clock, DateTime endTime);
    void ToggleNoti(bool isOn) { SetBadge(isOn ? "!" : ""); }

private:
    TaskHandle timer_;
};

} // namespace brivane
