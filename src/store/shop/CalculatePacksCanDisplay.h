#pragma once

#include <algorithm>

namespace brivane {

/// How many bundles the featured view has room for. The heights are those of the shop's cards.
struct CalculatePacksCanDisplay {
    struct Room {
        int bundles = 0;
        int coinPacks = 0;

        friend bool operator==(Room, Room) = default;
    };

    static constexpr int kHeightOfNormalPack = 420;
    static constexpr int kHeightOfCoinPack = 230;
    static constexpr int kHeightOfMoreButton = 170;
    static constexpr int kSpacingBetweenPacks = 24;

    /// Bundles come first, but one coin pack is always left room for.
    constexpr Room Calculate() const {
        constexpr int kStride = kHeightOfNormalPack + kSpacingBetweenPacks;
        const int space = containerHeight - kHeightOfMoreButton;
        const int aboveCoinPack = space - kHeightOfCoinPack;
        const int bundles =
            std::min(space / kHeightOfNormalPack, (aboveCoinPack - 2 * kStride) / kHeightOfNormalPack + 2);
        return {bundles, std::min((aboveCoinPack - bundles * kStride) / kHeightOfCoinPack + 1, 2)};
    }

    /// Until a view has measured it, that of the smallest stage.
    int containerHeight = 1560;
};

} // namespace brivane
