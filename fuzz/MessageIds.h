#pragma once

#include "MessageIdList.h"

#include <cstdint>
#include <vector>

/// Maps a byte of input onto the protocol's message ids, in order, with the unused ones between two that are
/// close, so that an unknown id is tried too. A new id moves those after it, and with them the message that a
/// seed's first byte picks.
inline int MessageIdFor(std::uint8_t choice) {
    static const std::vector<int> kIds = [] {
        constexpr int kClose = 10;
        std::vector<int> ids;
        for (const int id : kProtocolMessageIds) {
            if (!ids.empty() && id - ids.back() < kClose)
                for (int unused = ids.back() + 1; unused < id; ++unused)
                    ids.push_back(unused);
            ids.push_back(id);
        }
        return ids;
    }();
    return kIds[choice % kIds.size()];
}
