/*
 * Names the kinds of haptic pulse and the interface that plays them.
 */
#pragma once

namespace brivane {

enum class TypeTaptic { Warning, Failure, Success, Light, Medium, Heavy, Default, Vibrate, Selection };

class IHaptics {
public:
    virtual ~IHaptics() = default;

    virtual void Pulse(TypeTaptic type) = 0;
};

} // namespace brivane
