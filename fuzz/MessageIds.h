#pragma once

#include <cstdint>
#include <vector>

/// Maps a byte of input onto the protocol's message ids, and the unused ones between them.
inline int MessageIdFor(std::uint8_t choice) {
    static const std::vector<int> kIds = [] {
        std::vector<int> ids{38, 50, 100, 111, 231, 280, 286, 287, 310};
        for (const auto& [first, last] : {std::pair{5000, 5014}, {6000, 6001}, {7000, 7041}})
            for (int id = first; id <= last; ++id)
                ids.push_back(id);
        ids.insert(ids.end(), {8005, 9000, 9002, 11000, 11001, 20000});
        return ids;
    }();
    return kIds[choice % kIds.size()];
}
