#pragma once

#include <cstdint>

namespace brivane {

/// The game's one source of chance. A seed gives the same draws on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A seed that differs from run to run, for a game that is not replaying one.
    static std::uint64_t SystemSeed();

    /// A second stream from this one's state, which draws apart from it and leaves it as it was.
    Random Fork() const { return Random(Mix(~state_)); }

    /// An integer in [min, max); `min` when the range is empty.
    int Range(int min, int max) {
        if (max <= min)
            return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
    }

    /// A float in [min, max], both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// A float in [0, 1], both ends included.
    float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1 << 24) - 1); }

    /// SplitMix64.
    std::uint64_t Next() { return Mix(state_ += 0x9E3779B97F4A7C15); }

private:
    static constexpr std::uint64_t Mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

} // namespace brivane
