#pragma once

#include "platform/haptics/IHaptics.h"

#include <deque>

namespace brivane {

/// A desktop cannot vibrate, so the latest pulses are only remembered.
class RecordingHaptics final : public IHaptics {
public:
    void Pulse(TypeTaptic type) override {
        pulses.push_back(type);
        if (pulses.size() > kRemembered)
            pulses.pop_front();
    }

    std::deque<TypeTaptic> pulses;

private:
    static constexpr std::size_t kRemembered = 256;
};

} // namespace brivane
