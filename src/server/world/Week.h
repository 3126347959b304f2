#pragma once

#include "engine/WallClock.h"

#include <vector>

namespace brivane {

/// The server's calendar. Each week is one season of the players' tournament, and holds one clan event,
/// which ends two days early to leave time for collecting its rewards.
struct Week {
    /// A new world starts here, so that its hall of fame has a past.
    static constexpr int kFirst = 6;

    static Week At(UtcTime now, UtcTime firstStart) {
        const auto passed = std::chrono::floor<std::chrono::weeks>(std::max(now, firstStart) - firstStart);
        return {kFirst + static_cast<int>(passed.count()), firstStart + passed};
    }

    UtcTime End() const { return start + std::chrono::weeks{1}; }
    UtcTime ClanEventEnd() const { return start + std::chrono::days{5}; }
    bool HasClanTournament() const { return number % 2 == 1; }
    int ClanSeasonId() const { return HasClanTournament() ? (number + 1) / 2 : 0; }

    /// A tournament's are for each member's own points, the weekly event's for the whole clan's.
    std::vector<int> ClanMilestones() const {
        return HasClanTournament() ? std::vector{10, 20, 35, 50, 70, 95, 125, 160}
                                   : std::vector{100, 200, 300};
    }

    int number = kFirst;
    UtcTime start;
};

} // namespace brivane
