#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>

namespace brivane {

/// A run of level files to work on.
struct LevelBatch {
    std::filesystem::path folder;
    int first = 1;
    int last = 1;
    std::uint64_t seed = 1;

    int Count() const { return last - first + 1; }
    std::filesystem::path PathOf(int number) const;
    /// Each level has a seed of its own, so that its result does not depend on the rest of the batch.
    std::uint64_t SeedOf(int number) const;

    /// Calls `job(number)` for every level, on all cores, with a progress line in `log`. What a job
    /// throws is logged and makes the result false; the other jobs go on.
    bool ForEach(const std::function<void(int)>& job, std::ostream& log) const;
};

} // namespace brivane
