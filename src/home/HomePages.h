#pragma once

namespace brivane {

/// The pages of the home screen, left to right.
struct HomePages {
    static constexpr int kShop = 0;
    static constexpr int kHome = 1;
    static constexpr int kCollection = 2;
    static constexpr int kLeaderboard = 3;
    static constexpr int kClan = 4;
    static constexpr int kCount = 5;
};

} // namespace brivane
