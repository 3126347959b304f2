#pragma once

#include "board/model/IBoard.h"
#include "level/board/ViewGridSlot.h"

namespace brivane {

class ViewParentItem;
struct GridItemData;

/// The board as the player sees it. Cells are one unit apart, and the board's centre is the world's origin.
class ViewBoard final : public IBoard {
public:
    using Cells = std::span<const Cell>;
    using SlotList = std::vector<ViewGridSlot*>;

    /// With its tiles, and no items.
    ViewBoard(BoardController& board, int boardSizeX, int boardSizeY);

    void Fill(std::span<const GridItemData> items);
    /// A block that is not yet on the board.
    ViewParentItem& CreateItem(const BlockKeys& keys);
    /// Also puts the item's view there.
    bool FillAtRow(int x, IItem& item);

    ViewGridSlot& Slot(Cell cell) const { return static_cast<ViewGridSlot&>(Item(cell)); }
    /// A cell's centre, on the board or off it.
    Vec2 GetWorldPosition(Cell cell) const;
    Vec2 GetWorldPosition(int x, int y) const { return GetWorldPosition(Cell{x, y}); }
    /// The nearest cell, which may be off the board.
    Cell WorldToCell(Vec2 position) const;

    /// Lights a column's tiles.
    void SetHighlightRow(int x, bool isOn);
    void SetHighlightAll(bool isOn);

    /// The origin's slot, then those from it to the edge in each direction.
    SlotList GetGridPosByDirections(Cell origin, Cells directions) const;
    /// The slots at those offsets that are on the board.
    SlotList GetGridPosByShape(Cell origin, Cells offsets) const;

    // What stands in some slots. Pieces inside ice are not seen.
    static std::vector<IItem*> GetItems(const SlotList& cells);
    static std::vector<ISubItem*> GetSubItems(const SlotList& cells);
    static std::vector<IStatefulItem*> GetStatefulItems(const SlotList& cells);
    std::vector<IItem*> GetAllItems() const;

    /// Removes the blocks that have no piece left.
    static void SetNullGridPos(const SlotList& cells);
    void SetNullGridPos(Cell cell);

    /// Bounces the blocks above a column's highest obstacle.
    void ShiftDownOscillationAt(int x);
    /// Deals the blocks to new slots and flies them there through the board's centre. Returns how long
    /// that takes, or nothing with fewer than two blocks.
    std::optional<double> TryShuffle();

private:
    IItem& CreateItem(const GridItemData& data);
    double TweenShuffleToNewPos(ViewParentItem& block, Vec2 target);

    BoardController& board_;
    std::vector<ViewGridSlot> gridSlots_;
};

} // namespace brivane
