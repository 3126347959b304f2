/*
 * Lays out a level's tiles from two tables, one of column heights and one of themes, both indexed
 * by the level number. Lay turns each cell under the skyline into a Spot, and TileAt asks the
 * theme's features in order which of them covers it. Since the side distances are the same for
 * mirrored columns, features that look at those and the floor fall symmetrically even where the
 * skyline does not.
 */
#include "levels/design/Motif.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace brivane {
namespace {

/// Column heights.
struct Skyline {
    // One digit per column, so a board wider than 7 would read past the end of `sevenWide`.
    std::string_view sixWide;
    std::string_view sevenWide;
};

constexpr Skyline SKYLINES[] = {
    {"123455", "1223455"}, // rising stairs
    {"532235", "5322235"}, // valley
    {"252252", "2524252"}, // towers
    {"333333", "3333333"}, // shelf
    {"235532", "1345431"}, // pyramid
    {"555222", "5552222"}, // cliff
    {"424424", "4242424"}, // battlements
    {"441144", "4431344"}, // canyon
    {"554321", "5543221"}, // falling stairs
    {"144441", "1444441"}, // plateau
    {"354453", "3453543"}, // twin peaks
};

/// A cell as a feature sees it. Both halves of the board look the same, so every feature is mirrored.
struct Spot {
    int fromEdge;
    // 0 in the middle column of 7, and in both middle columns of 6.
    int fromCentre;
    int fromFloor;
    int fromTop;
};

struct Feature {
    Tile tile = Tile::Block;
    // Covers nothing by default, so the unused slots of a theme's three features never match.
    bool (*covers)(Spot) = [](Spot) { return false; };
};

constexpr bool Core(Spot s) {
    return s.fromCentre <= 1 && s.fromEdge >= 2 && s.fromFloor <= 1;
}
constexpr bool Walls(Spot s) {
    return s.fromEdge == 0 && s.fromFloor <= 2;
}
constexpr bool Pillars(Spot s) {
    return s.fromEdge == 1 && s.fromFloor <= 2;
}
constexpr bool Divider(Spot s) {
    return s.fromCentre == 0 && s.fromFloor <= 3;
}
constexpr bool Floor(Spot s) {
    return s.fromFloor == 0;
}
// Columns 0, 2, 3 and 5 of 6, or 0, 2, 4 and 6 of 7.
constexpr bool Footings(Spot s) {
    return s.fromFloor == 0 && s.fromEdge % 2 == 0;
}
constexpr bool Band(Spot s) {
    return s.fromFloor == 1;
}
constexpr bool Checks(Spot s) {
    return s.fromFloor <= 1 && (s.fromEdge + s.fromFloor) % 2 == 0;
}
constexpr bool Caps(Spot s) {
    return s.fromTop == 0 && s.fromEdge % 2 == 0;
}
constexpr bool Seam(Spot s) {
    return s.fromTop == 1;
}
// Marks rows 0, 1, 2, 2, 2, 1, 0 across 7 columns.
constexpr bool Arch(Spot s) {
    return s.fromFloor == std::min(s.fromEdge, 2);
}
// Marks rows 2, 2, 1, 0, 1, 2, 2 across 7 columns.
constexpr bool Bowl(Spot s) {
    return s.fromFloor == std::min(s.fromCentre, 2);
}

struct Theme {
    bool asksForJelly;
    /// Where two overlap, the earlier wins.
    Feature features[3];
};

using enum Tile;

constexpr Theme THEMES[] = {
    {false, {{Candy, Floor}}},
    {true, {{Box, Walls}}},
    {false, {{Ice, Checks}}},
    {true, {}},
    {false, {{Box, Pillars}, {Candy, Footings}}},
    {true, {{Ice, Core}}},
    {false, {{Box, Checks}}},
    {true, {{Candy, Seam}}},
    {false, {{Box, Walls}, {Ice, Core}}},
    {true, {{IcedCandy, Caps}}},
    {false, {{Box, Floor}}},
    {false, {{Ice, Caps}, {Candy, Bowl}}},
    {true, {{Box, Divider}, {Candy, Pillars}}},
    {false, {{Ice, Band}}},
    {false, {{Candy, Checks}}},
    {true, {{Box, Footings}, {ClearIce, Pillars}}},
    {false, {{IcedCandy, Core}, {Candy, Walls}}},
    {true, {{Box, Arch}}},
    {false, {{Box, Caps}, {Ice, Pillars}, {Candy, Floor}}},
};

constexpr int SKYLINE_COUNT = std::size(SKYLINES);
constexpr int THEME_COUNT = std::size(THEMES);
// One number indexes both tables, so a pairing returns after the least common multiple of their
// sizes, which is the full product only without a common factor.
static_assert(std::gcd(SKYLINE_COUNT, THEME_COUNT) == 1,
              "or some pairings would repeat before others are used");

Tile TileAt(const Theme& theme, Spot spot) {
    for (const Feature& feature : theme.features) {
        if (feature.covers(spot))
            return feature.tile;
    }
    return Block;
}

} // namespace

// Level 21 takes skyline 10, the last row, and theme 2, ice in checks.
Motif::Motif(int levelNumber) : skyline_(levelNumber % SKYLINE_COUNT), theme_(levelNumber % THEME_COUNT) {}

bool Motif::AsksForJelly() const {
    return THEMES[theme_].asksForJelly;
}

std::vector<PlacedTile> Motif::Lay(int columns, int maxHeight) const {
    const std::string_view heights = columns == 6 ? SKYLINES[skyline_].sixWide : SKYLINES[skyline_].sevenWide;
    // A low board sinks the whole skyline rather than cutting off its peaks.
    const int sunk = std::max(0, std::ranges::max(heights) - '0' - maxHeight);

    std::vector<PlacedTile> tiles;
    for (int x = 0; x < columns; ++x) {
        // With a peak of 5 and a `maxHeight` of 4, one row sinks: 123455 becomes 0, 1, 2, 3, 4, 4,
        // and the first column gets no tiles.
        const int height = heights[x] - '0' - sunk;
        const int fromEdge = std::min(x, columns - 1 - x);
        for (int y = 0; y < height; ++y) {
            const Spot spot{fromEdge, (columns - 1) / 2 - fromEdge, y, height - 1 - y};
            tiles.push_back({{x, y}, TileAt(THEMES[theme_], spot)});
        }
    }
    return tiles;
}

} // namespace brivane
