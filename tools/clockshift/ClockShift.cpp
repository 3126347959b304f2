// Moves the calendar clock of the program it is preloaded into, and nothing else: steady clocks and timers
// keep running true, as a phone's do when its owner changes the date.
//
//     LD_PRELOAD=build/bin/brivane-clockshift.so BRIVANE_CLOCK_SHIFT=-259200 build/bin/brivane
//
// BRIVANE_CLOCK_SHIFT is a number of seconds, either way. BRIVANE_CLOCK_SHIFT_FILE names a file holding such
// a number instead, read again every fifth of a second, so that the clock can be moved while the program
// runs.

#include <dlfcn.h>
#include <sys/time.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using ClockGetTime = int (*)(clockid_t, timespec*);

ClockGetTime RealClockGetTime() {
    static const auto real = reinterpret_cast<ClockGetTime>(dlsym(RTLD_NEXT, "clock_gettime"));
    return real;
}

long long ReadShift(const char* path, long long fallback) {
    FILE* file = std::fopen(path, "r");
    if (!file)
        return fallback;
    long long seconds = fallback;
    if (std::fscanf(file, "%lld", &seconds) != 1)
        seconds = fallback;
    std::fclose(file);
    return seconds;
}

long long ShiftSeconds() {
    static const char* const fixed = std::getenv("BRIVANE_CLOCK_SHIFT");
    static const char* const path = std::getenv("BRIVANE_CLOCK_SHIFT_FILE");
    static const long long fixedShift = fixed ? std::atoll(fixed) : 0;
    if (!path)
        return fixedShift;

    static std::atomic<long long> shift{fixedShift};
    static std::atomic<long long> readAtMs{-1000};
    timespec steady{};
    RealClockGetTime()(CLOCK_MONOTONIC, &steady);
    const long long nowMs = steady.tv_sec * 1000LL + steady.tv_nsec / 1000000;
    if (nowMs - readAtMs.load() >= 200) {
        readAtMs = nowMs;
        shift = ReadShift(path, shift.load());
    }
    return shift.load();
}

bool IsCalendar(clockid_t id) {
    return id == CLOCK_REALTIME || id == CLOCK_REALTIME_COARSE;
}

} // namespace

extern "C" {

int clock_gettime(clockid_t id, timespec* time) {
    const int result = RealClockGetTime()(id, time);
    if (result == 0 && IsCalendar(id))
        time->tv_sec += ShiftSeconds();
    return result;
}

int gettimeofday(struct timeval* time, void*) {
    timespec now{};
    const int result = clock_gettime(CLOCK_REALTIME, &now);
    if (result == 0) {
        time->tv_sec = now.tv_sec;
        time->tv_usec = now.tv_nsec / 1000;
    }
    return result;
}

time_t time(time_t* out) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (out)
        *out = now.tv_sec;
    return now.tv_sec;
}

} // extern "C"
