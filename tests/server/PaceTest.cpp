#include "server/Pace.h"

#include <gmock/gmock.h>

#include <numeric>

namespace brivane {
namespace {

using namespace std::chrono_literals;

/// How many of a line of `waiting` go in a round, once the pace has had `quiet` to itself.
int Served(Pace& pace, std::size_t waiting, std::size_t unseen, TimeSpan now) {
    std::vector<Pace::Ticket> line(waiting);
    for (Pace::Ticket& ticket : line)
        ticket = pace.Join();
    pace.StartRound(line, unseen, now);
    int served = 0;
    for (const Pace::Ticket ticket : line)
        if (pace.IsTurnOf(ticket)) {
            pace.Take();
            ++served;
        }
    return served;
}

struct LineRow {
    const char* name;
    std::size_t waiting;
    std::size_t unseen;
    /// Served in each millisecond once the first burst has gone.
    int perMillisecond;
};

class Lines : public testing::TestWithParam<LineRow> {};

TEST_P(Lines, GoOneAMillisecondUnlessSoManyWaitThatTheLastWouldWaitOverFourSeconds) {
    const LineRow& row = GetParam();
    Pace pace(1ms, 16, 4s);
    // A burst first, after a quiet while or a start.
    EXPECT_EQ(Served(pace, row.waiting, row.unseen, 10s), std::min<int>(16, static_cast<int>(row.waiting)));
    for (TimeSpan now = 10s + 1ms; now < 10s + 20ms; now += 1ms)
        EXPECT_EQ(Served(pace, row.waiting, row.unseen, now), row.perMillisecond) << now.count();
    // However long the line was, a quiet while is worth one burst and no more.
    EXPECT_EQ(Served(pace, row.waiting, row.unseen, 20s), std::min<int>(16, static_cast<int>(row.waiting)));
}

INSTANTIATE_TEST_SUITE_P(OfRegistrations, Lines,
                         testing::Values(LineRow{"one", 1, 0, 1}, LineRow{"four_thousand", 4000, 0, 1},
                                         LineRow{"one_more", 4001, 0, 2},
                                         LineRow{"most_with_the_system", 100, 7900, 2},
                                         LineRow{"twelve_thousand_and_one", 12001, 0, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pace, ServesTheEarliestTicketsOfTheRoundAndNobodyWhoJoinedAfterItStarted) {
    Pace pace(1ms, 4, 4s);
    std::vector<Pace::Ticket> line(10);
    std::iota(line.begin(), line.end(), Pace::Ticket{0});
    for (Pace::Ticket& ticket : line)
        ticket = pace.Join();
    // However the line is held.
    std::vector<Pace::Ticket> shuffled{line[7], line[2], line[9], line[0], line[5], line[1], line[3]};
    pace.StartRound(shuffled, 0, 5s);
    const Pace::Ticket late = pace.Join();
    EXPECT_FALSE(pace.IsTurnOf(late));
    for (const Pace::Ticket ticket : {line[0], line[1], line[2], line[3]}) {
        EXPECT_TRUE(pace.IsTurnOf(ticket));
        pace.Take();
    }
    EXPECT_FALSE(pace.IsTurnOf(line[5]));
    // Nor in a round of which it was not a part, while those who were wait.
    pace.StartRound({line[5]}, 0, 5s + 1ms);
    EXPECT_TRUE(pace.IsTurnOf(line[5]));
    EXPECT_FALSE(pace.IsTurnOf(late));
}

} // namespace
} // namespace brivane
