/*
 * Turns one-line sketches into levels and boards back into sketches, so that tests can compare
 * whole boards as strings.
 */
#pragma once

#include "support/BoardSketch.h"

#include "board/plain/VirtualBoard.h"

#include <algorithm>

namespace brivane {

/// A `BoardSketch` on one line, with " / " between the rows.
inline DataLevel Sketched(std::string sketch) {
    std::ranges::replace(sketch, '/', '\n');
    return BoardSketch::Parse(sketch);
}

inline std::string SketchOf(const IBoard& board) {
    std::string line;
    for (const char c : BoardSketch::Draw(DescribeItems(board), board.BoardSizeX(), board.BoardSizeY()))
        line += c == '\n' ? std::string(" / ") : std::string(1, c);
    // The last row also ends in a separator, three characters long, which is cut off here.
    return line.substr(0, line.size() - 3);
}

} // namespace brivane
