#pragma once

#include "board/model/IParentItem.h"

#include <optional>
#include <span>
#include <string_view>

/// How the pieces left in a block grow into the quarters that a match has freed.
namespace brivane::ExpandStrategy {

/// Fills each empty quarter from above or below if it can, else from the side. True when anything grew,
/// and then the block's `OnExpandSubItem` has run.
bool Expand(IParentItem& block);

QuarterSet GetEmptyGridPositions(const IParentItem& block);

/// The first covered quarter met walking from `from` along each direction in turn.
std::optional<Cell> TryGetFirstNoneEmptyCellByDirections(const IParentItem& block, Cell from,
                                                         std::span<const Cell> directions);

/// Grows `piece` to the smallest rectangle that also covers `target`, unless another piece is in the way.
bool TryExpandSubItem(IParentItem& block, ISubItem& piece, Cell target);

/// The bounding rectangle of `shape` and `addCell`; `addCell` alone if the shape has it already.
QuarterSet GetRectangleShape(QuarterSet shape, Cell addCell);

/// Whether the block's quarters agree with its pieces' shapes. Logs `message` if not.
bool CheckValid(const IParentItem& block, std::string_view message);

} // namespace brivane::ExpandStrategy
