#pragma once

#include "engine/WallClock.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace brivane {

/// Turns one each `gap` on the server's own clock, and up to `atOnce` together after a quiet while. Unlike an
/// allowance, nobody can use it up ahead of time: each who asks joins one line, and whoever asks next waits
/// only for those who asked before it, wherever they wait. When so many wait that the last would wait longer
/// than `longestWait`, the turns come that much faster, so a long line costs time rather than a lock-out.
class Pace {
public:
    /// A place in the line: the lower, the earlier.
    using Ticket = std::uint64_t;

    Pace(TimeSpan gap, int atOnce, TimeSpan longestWait)
        : gap_(gap),
          atOnce_(atOnce),
          turnsInWait_(std::max<std::int64_t>(longestWait / gap, 1)),
          turns_(atOnce) {}

    /// Joins the line, behind everyone who asked before.
    Ticket Join() { return ++joined_; }
    /// When the next turn comes, or came.
    TimeSpan ReadyAt() const { return turns_ > 0 ? filledAt_ : filledAt_ + gap_; }
    /// Starts a round for `line` (the tickets of those waiting), behind whom `unseen` more may wait: as many
    /// as there are turns may go now, those who asked first. Nobody who joins meanwhile goes in this round,
    /// so that none can pass one who asked earlier, however it waits.
    void StartRound(std::vector<Ticket> line, std::size_t unseen, TimeSpan now) {
        const auto waiting = static_cast<std::int64_t>(line.size() + unseen);
        const std::int64_t perGap =
            std::clamp<std::int64_t>((waiting + turnsInWait_ - 1) / turnsInWait_, 1, atOnce_);
        const std::int64_t gaps = std::max<std::int64_t>((now - filledAt_) / gap_, 0);
        turns_ = std::min<std::int64_t>(turns_ + std::min<std::int64_t>(gaps, atOnce_) * perGap, atOnce_);
        filledAt_ += gaps * gap_;
        last_ = 0;
        if (turns_ == 0 || line.empty())
            return;
        const auto served = std::min<std::size_t>(turns_, line.size());
        std::ranges::nth_element(line, line.begin() + static_cast<std::ptrdiff_t>(served - 1));
        last_ = line[served - 1];
    }
    /// Whether the one holding `ticket` may go in this round.
    bool IsTurnOf(Ticket ticket) const { return ticket <= last_ && turns_ > 0; }
    void Take() { --turns_; }

private:
    TimeSpan gap_;
    std::int64_t atOnce_;
    /// How many turns at one a gap fit in the longest wait.
    std::int64_t turnsInWait_;
    std::int64_t turns_;
    /// Up to when the turns have been counted.
    TimeSpan filledAt_{};
    Ticket joined_ = 0;
    /// The last ticket of this round.
    Ticket last_ = 0;
};

} // namespace brivane
