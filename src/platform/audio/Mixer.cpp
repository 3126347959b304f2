/*
 * Mixes looping music and overlapping effects into interleaved stereo. The lock lets one thread
 * change the voices while another renders, and is held for a whole block.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace brivane {

namespace {

constexpr std::size_t kMostEffects = 24;

/// Rounds off the peaks of a pile of effects instead of clipping them.
qint16 Soften(float sample) {
    constexpr float kFull = 32767;
    // A sum at full scale comes out as 24955 and one twice as high as 31588, so no pile can
    // overflow 16 bits.
    return static_cast<qint16>(std::tanh(sample / kFull) * kFull);
}

} // namespace

void Mixer::PlayEffect(Clip clip, float volume, float pan) {
    const std::scoped_lock lock(mutex_);
    // Effects are kept in the order they started, so the 25th pushes out the oldest.
    if (effects_.size() == kMostEffects)
        effects_.erase(effects_.begin());
    // Panning only lowers the far side: 0.5 gives left half the volume and right all of it.
    effects_.push_back({std::move(clip), volume * std::min(1 - pan, 1.f), volume * std::min(1 + pan, 1.f)});
}

void Mixer::SetMusic(Clip clip, float volume) {
    const std::scoped_lock lock(mutex_);
    music_ = {std::move(clip), volume, volume};
}

void Mixer::Render(std::span<qint16> samples) {
    const std::scoped_lock lock(mutex_);
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        float left = 0;
        float right = 0;
        const auto add = [&](Voice& voice) {
            // One clip sample serves both sides, and a finished voice adds silence until it is
            // removed after the block.
            const float sample = voice.IsOver() ? 0 : voice.clip->samples[voice.next++];
            left += sample * voice.left;
            right += sample * voice.right;
        };
        if (music_.IsOver())
            music_.next = 0;
        add(music_);
        std::ranges::for_each(effects_, add);
        samples[i] = Soften(left);
        samples[i + 1] = Soften(right);
    }
    std::erase_if(effects_, std::mem_fn(&Voice::IsOver));
}

} // namespace brivane
