/*
 * Lets the pieces that remain in one block stretch over its empty quarters. Expand lists the
 * holes, looks from each one for a piece to stretch, and repeats until the block is full or the
 * pass limit is reached. Growth is written through the block's Cover, which keeps the block's
 * quarters and the piece's shape in step.
 */
#include "board/model/ExpandStrategy.h"

#include "board/BoardLog.h"

#include <algorithm>
#include <string>

namespace brivane::ExpandStrategy {
namespace {

constexpr std::array VERTICAL{Direction::Up, Direction::Down};
constexpr std::array HORIZONTAL{Direction::Left, Direction::Right};

// A hand-written block with a diagonal piece can have a hole that nothing is able to fill.
constexpr int PASS_LIMIT = IParentItem::BoardSize() * IParentItem::BoardSize() * IParentItem::BoardSize();

bool TryFillFrom(IParentItem& block, Cell hole, std::span<const Cell> directions) {
    const auto source = TryGetFirstNoneEmptyCellByDirections(block, hole, directions);
    return source && TryExpandSubItem(block, *block.Item(*source), hole);
}

} // namespace

bool Expand(IParentItem& block) {
    bool grown = false;
    int pass = 0;
    for (; pass < PASS_LIMIT && block.EmptyItemCount() > 0; ++pass) {
        for (const Cell hole : GetEmptyGridPositions(block)) {
            // The list dates from the start of the pass, so an earlier growth may have covered
            // this hole. With one piece on {0, 0} and {0, 1}, filling {1, 0} stretches it over the
            // whole block, {1, 1} included.
            if (!block.Item(hole))
                grown |= TryFillFrom(block, hole, VERTICAL) || TryFillFrom(block, hole, HORIZONTAL);
        }
    }
    if (pass == PASS_LIMIT)
        BoardLog::Error("Force break expand loop");
    if (grown)
        block.OnExpandSubItem();
    return grown;
}

QuarterSet GetEmptyGridPositions(const IParentItem& block) {
    QuarterSet holes;
    for (const Cell quarter : QUARTERS) {
        if (!block.Item(quarter))
            holes.Add(quarter);
    }
    return holes;
}

std::optional<Cell> TryGetFirstNoneEmptyCellByDirections(const IParentItem& block, Cell from,
                                                         std::span<const Cell> directions) {
    for (const Cell step : directions) {
        for (Cell cell = from + step; block.IsGridPositionInBoard(cell); cell = cell + step) {
            if (block.Item(cell))
                return cell;
        }
    }
    return std::nullopt;
}

bool TryExpandSubItem(IParentItem& block, ISubItem& piece, Cell target) {
    const QuarterSet before = piece.Shape();
    if (!block.IsGridPositionInBoard(target) || before.Contains(target))
        return false;

    const QuarterSet after = GetRectangleShape(before, target);
    // Every quarter is tested before the first Cover, so a refused growth changes nothing. With
    // one piece on the bottom row and another at {0, 1}, the bottom piece cannot take the hole {1,
    // 1}, and the other then fills it from the side.
    for (const Cell quarter : after) {
        const ISubItem* other = block.Item(quarter);
        if (other && other->ItemId() != piece.ItemId())
            return false;
    }
    for (const Cell quarter : after)
        block.Cover(quarter, piece);
    // Cover has already widened the piece, so the gain is measured against the earlier copy: a
    // half that fills the block reports 2.
    block.OnSubItemGrown(piece, after.size() - before.size());
    return true;
}

QuarterSet GetRectangleShape(QuarterSet shape, Cell addCell) {
    if (shape.Contains(addCell))
        return {addCell};

    // Adding {0, 1} to {0, 0} gives low {0, 0} and high {0, 1}; the corners then repeat, and the
    // set keeps two quarters.
    Cell low = addCell;
    Cell high = addCell;
    for (const Cell quarter : shape) {
        low = {std::min(low.x, quarter.x), std::min(low.y, quarter.y)};
        high = {std::max(high.x, quarter.x), std::max(high.y, quarter.y)};
    }
    // Within two by two cells a rectangle is no more than its corners.
    return {low, {low.x, high.y}, {high.x, low.y}, high};
}

bool CheckValid(const IParentItem& block, std::string_view message) {
    for (const Cell quarter : QUARTERS) {
        const ISubItem* piece = block.Item(quarter);
        if (!piece)
            continue;
        // Pieces are compared by address here, not by key.
        for (const Cell covered : piece->Shape()) {
            if (block.Item(covered) != piece) {
                BoardLog::Error("Invalid: " + std::string(message));
                return false;
            }
        }
    }
    return true;
}

} // namespace brivane::ExpandStrategy
