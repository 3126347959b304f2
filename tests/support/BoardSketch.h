#pragma once

#include "board/level/DataLevel.h"

#include <string>
#include <string_view>

/// Boards as text, for drawing them by hand: a line for each row, top row first, and a word for each cell.
///
///     .        an empty cell
///     rrbg     a block: lower left, lower right, upper left, upper right, in the letters
///              r(ed) v(iolet, for purple) p(ink) b(lue) o(range) y(ellow) g(reen) and * for candy
///     #2       a wooden box and its state
///     @2rrbg   an iced container, its state and, if it has one, its block
namespace brivane::BoardSketch {

/// Throws `LevelError` unless `word` is four key letters.
BlockKeys ParseKeys(std::string_view word);

/// A level with only its sizes and items set. Blank lines are skipped. Throws `LevelError`.
DataLevel Parse(std::string_view sketch);

/// The words of one row are joined by single spaces, and every row ends in a newline.
std::string Draw(const std::vector<GridItemData>& items, int boardSizeX, int boardSizeY);

} // namespace brivane::BoardSketch
