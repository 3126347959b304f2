/*
 * A board whose slots and items are kept by value in one set of contents, with a saved copy beside
 * it. Items are added from level data or copied from another board of the same size, and the state
 * is then saved so that Rewind can return to it. The slots hold pointers into the live contents,
 * so its elements must keep their addresses. DescribeItems goes the other way and turns a board
 * into item data.
 */
#include "board/plain/VirtualBoard.h"

#include <stdexcept>

namespace brivane {
namespace {

// Called within the constructor's arguments, so the level is checked before its sizes are used to
// build the grid.
const DataLevel& Checked(const DataLevel& level) {
    level.CheckBoard();
    return level;
}

} // namespace

// One place per cell is enough for each kind: a cell holds one item, and a container brings at
// most one inner block. Outgrowing the reserve could move elements that slots point to.
void VirtualBoard::Contents::Reserve(std::size_t cells) {
    gridSlots.reserve(cells);
    blocks.reserve(cells);
    containers.reserve(cells);
    boxes.reserve(cells);
}

VirtualBoard::VirtualBoard(int boardSizeX, int boardSizeY) : IBoard(boardSizeX, boardSizeY) {
    live_.Reserve(Slots().size());
    saved_.Reserve(Slots().size());
    for (int x = 0; x < boardSizeX; ++x) {
        for (int y = 0; y < boardSizeY; ++y)
            AttachSlot(live_.gridSlots.emplace_back(Cell{x, y}));
    }
    saved_ = live_;
}

VirtualBoard::VirtualBoard(const DataLevel& level)
    : VirtualBoard(Checked(level).BoardSizeX, Checked(level).BoardSizeY) {
    // Backwards, because of two items given one cell the later stands.
    for (auto data = level.ItemDatas.rbegin(); data != level.ItemDatas.rend(); ++data) {
        // Of two entries for one cell, the later is met first and takes the slot. The earlier is
        // never built, so it uses up no reserved place.
        if (IGridSlot& slot = Item(data->GridPosition); slot.IsEmpty())
            slot.SetItem(AddItem(*data));
    }
    saved_ = live_;
}

void VirtualBoard::FillGridItems(const IBoard& board) {
    // Filling a board from itself would clear the items before they were read.
    if (&board == this || board.BoardSizeX() != BoardSizeX() || board.BoardSizeY() != BoardSizeY())
        throw std::invalid_argument("A board is filled from another board of the same size.");

    // The slots are kept, since the base class points to them. Each gets a new item or null below,
    // which replaces its pointer to a cleared one.
    live_.blocks.clear();
    live_.containers.clear();
    live_.boxes.clear();
    for (const IGridSlot* source : board.Slots())
        Item(source->GridPosition()).SetItem(AddCopy(*source));
    saved_ = live_;
    tally_ = {};
}

void VirtualBoard::Rewind() {
    // The saved slots point to items in the live contents, so this restores the items' state
    // underneath those pointers.
    live_ = saved_;
    tally_ = {};
}

IParentItem& VirtualBoard::MakeCandidate(const BlockKeys& keys) {
    candidate_.Setup(keys, VirtualParentItem::CandyKey::MakesJelly);
    // The same candidate is set up again on each call, so a result holds only until the next one.
    return candidate_;
}

IParentItem* VirtualBoard::AddBlock(const BlockKeys& keys) {
    VirtualParentItem& block = live_.blocks.emplace_back(tally_);
    block.Setup(keys);
    return &block;
}

IItem* VirtualBoard::AddItem(const GridItemData& data) {
    if (data.ItemType == ItemType::WOODEN_BOX)
        return &live_.boxes.emplace_back(tally_, data.ItemLevel);

    const auto keys = data.GetBlockKeys();
    // Without keys there is no block: a container then has nothing inside, and a jelly entry
    // leaves its slot empty.
    IParentItem* block = keys ? AddBlock(*keys) : nullptr;
    if (data.ItemType == ItemType::ICED_CONTAINER)
        return &live_.containers.emplace_back(tally_, data.ItemLevel, block);
    return block;
}

IItem* VirtualBoard::AddCopy(const IGridSlot& source) {
    if (const IParentItem* block = source.Block())
        return AddBlock(block->Keys());
    // Must come before the test for a box, because a container also answers as stateful and would
    // be copied without its inner block.
    if (const IContainInnerItem* container = source.Container()) {
        const IParentItem* inner = container->GetInnerItem();
        return &live_.containers.emplace_back(tally_, container->RemainState(),
                                              inner ? AddBlock(inner->Keys()) : nullptr);
    }
    if (const IStatefulItem* box = source.Stateful())
        return &live_.boxes.emplace_back(tally_, box->RemainState());
    return nullptr;
}

std::vector<GridItemData> DescribeItems(const IBoard& board) {
    const auto keysOf = [](const IParentItem* block) {
        if (!block)
            return std::vector<ItemKey>{};
        const BlockKeys keys = block->Keys();
        return std::vector<ItemKey>(keys.begin(), keys.end());
    };

    std::vector<GridItemData> items;
    // Empty slots give no entry. A block lists all four keys, with NONE for an empty quarter.
    for (const IGridSlot* slot : board.Slots()) {
        const Cell cell = slot->GridPosition();
        if (const IParentItem* block = slot->Block())
            items.push_back({ItemType::JELLY, 0, cell, keysOf(block)});
        else if (const IContainInnerItem* ice = slot->Container())
            items.push_back(
                {ItemType::ICED_CONTAINER, ice->RemainState(), cell, keysOf(ice->GetInnerItem())});
        else if (const IStatefulItem* box = slot->Stateful())
            items.push_back({ItemType::WOODEN_BOX, box->RemainState(), cell, {}});
    }
    return items;
}

} // namespace brivane
