/*
 * Runs a job over a range of level numbers on worker threads that draw from one atomic counter, so
 * a slow level holds up just its own worker.
 */
#include "levels/LevelBatch.h"

#include "board/level/LevelFile.h"
#include "engine/Random.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace brivane {

std::filesystem::path LevelBatch::PathOf(int number) const {
    return folder / LevelFile::FileName(number);
}

std::uint64_t LevelBatch::SeedOf(int number) const {
    // Scrambling the batch seed first keeps batches apart: with a plain sum, seed 1 at level 3
    // would equal seed 2 at level 2.
    return Random(Random(seed).Next() + number).Next();
}

bool LevelBatch::ForEach(const std::function<void(int)>& job, std::ostream& log) const {
    std::atomic<int> next = first;
    std::mutex logMutex;
    int done = 0;
    bool allGood = true;

    const auto work = [&] {
        for (int number; (number = next++) <= last;) {
            try {
                job(number);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(logMutex);
                log << "\rlevel " << number << ": " << error.what() << '\n';
                allGood = false;
            }
            const std::scoped_lock lock(logMutex);
            log << '\r' << ++done << " of " << Count() << " levels" << std::flush;
        }
    };
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread(work);
    // Destroying a jthread joins it, so the log and `allGood` can be used below without the lock.
    workers.clear();

    log << '\n';
    return allGood;
}

} // namespace brivane
