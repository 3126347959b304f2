#pragma once

#include "board/level/DataLevel.h"
#include "board/model/IBoard.h"
#include "board/plain/VirtualObstacle.h"
#include "board/plain/VirtualParentItem.h"

#include <vector>

namespace brivane {

class VirtualGridSlot final : public IGridSlot {
public:
    explicit VirtualGridSlot(Cell gridPosition) : IGridSlot(gridPosition) {}
};

/// A board with nothing to show, which owns its items and tallies what happens to them.
class VirtualBoard final : public IBoard {
public:
    VirtualBoard(int boardSizeX, int boardSizeY);
    /// A level's starting board. Throws `LevelError` if the level does not describe one.
    explicit VirtualBoard(const DataLevel& level);

    /// Becomes a copy of another board of the same size, with an empty tally.
    void FillGridItems(const IBoard& board);

    /// Goes back to how it was last filled, and empties the tally. Far cheaper than filling again.
    void Rewind();

    /// The one spare block, set up from `keys` and ready for `FillAtRow`. Use it once between rewinds.
    IParentItem& MakeCandidate(const BlockKeys& keys);

    const SimulationTally& Tally() const { return tally_; }

private:
    /// Items point at each other, so the live lists are reserved once and never move. A saved copy
    /// points into the live lists too, which is what lets `Rewind` simply assign it back.
    struct Contents {
        std::vector<VirtualGridSlot> gridSlots;
        std::vector<VirtualParentItem> blocks;
        std::vector<VirtualIcedContainerItem> containers;
        std::vector<VirtualWoodenBoxItem> boxes;

        void Reserve(std::size_t cells);
    };

    IParentItem* AddBlock(const BlockKeys& keys);
    IItem* AddItem(const GridItemData& data);
    IItem* AddCopy(const IGridSlot& source);

    SimulationTally tally_;
    VirtualParentItem candidate_{tally_};
    Contents live_;
    Contents saved_;
};

/// What stands on a board, in scan order and in the form of a level's items.
std::vector<GridItemData> DescribeItems(const IBoard& board);

} // namespace brivane
