#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>

namespace brivane {

/// The win reports written to this link and not answered yet, oldest first. Answers come in the order of
/// their requests, so one that names no win is the oldest report's.
class ReportsOnLink {
public:
    /// `identity` is 0 for a report that names no win.
    void Written(std::int64_t identity) { identities_.push_back(identity); }

    /// The identity of the win that an answer confirms, given the one it names: 0 for none.
    std::int64_t Answered(std::int64_t named) {
        const std::int64_t identity = named == 0 && !identities_.empty() ? identities_.front() : named;
        if (const auto sent = std::ranges::find(identities_, identity); sent != identities_.end())
            identities_.erase(sent);
        return identity;
    }

    /// The link is new or lost: no answer to what went before will come on it.
    void Forget() { identities_.clear(); }

private:
    std::deque<std::int64_t> identities_;
};

} // namespace brivane
