#pragma once

#include "platform/audio/WaveFile.h"

#include <memory>
#include <mutex>
#include <span>

namespace brivane {

/// Sums the music and any number of effects into 16-bit stereo. Safe to use from two threads.
class Mixer {
public:
    using Clip = std::shared_ptr<const WaveFile>;

    void PlayEffect(Clip clip, float volume, float pan);
    /// Loops without a gap; no clip stops the music.
    void SetMusic(Clip clip, float volume);
    /// Fills interleaved left and right samples.
    void Render(std::span<qint16> samples);

private:
    struct Voice {
        Clip clip;
        float left = 1;
        float right = 1;
        std::size_t next = 0;

        bool IsOver() const { return !clip || next == clip->samples.size(); }
    };

    std::mutex mutex_;
    std::vector<Voice> effects_;
    Voice music_;
};

} // namespace brivane
