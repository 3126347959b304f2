/*
 * Builds the grid of slots, puts items in them, converts between cells and world positions, and
 * finds the slots that a shape or some directions cover. The slots sit in one vector, column by
 * column, and are attached to the base board, so a lookup by cell and a walk over the vector reach
 * the same objects. Slots only point to items, whose views are made in the scene. A shuffle
 * changes the slots at once, and the views fly after.
 */
#include "level/board/ViewBoard.h"
#include "engine/Scope.h"

#include "board/level/DataLevel.h"
#include "board/model/Helper.h"
#include "engine/Random.h"
#include "framework/sound/SoundController.h"
#include "level/board/BoardController.h"
#include "level/board/ViewObstacle.h"
#include "level/board/ViewParentItem.h"

namespace brivane {
namespace {

/// How far a shuffled block flies to the whirl, which hangs in front of the board and a little low.
float DistanceToWhirl(Vec2 position) {
    // The depth term keeps this from ever falling below 4.755. From the board's centre it is
    // hypot(1.545, 4.755), about 5.
    return std::hypot(position.x, position.y + 1.545f, 4.755f);
}

} // namespace

ViewBoard::ViewBoard(BoardController& board, int boardSizeX, int boardSizeY)
    : IBoard(boardSizeX, boardSizeY), board_(board) {
    BoardScene& scene = board.Scene();
    scene.SetSize({boardSizeX, boardSizeY});
    // Slots are handed out by reference and by pointer, so the vector must not reallocate once the
    // first is attached. Room is reserved before the loop for that reason.
    gridSlots_.reserve(Slots().size());
    for (int x = 0; x < boardSizeX; ++x) {
        for (int y = 0; y < boardSizeY; ++y) {
            CellBackgroundView* tile = nullptr;
            // On a board 6 high, rows 0 to 4 get tiles and row 5 gets null.
            if (y < boardSizeY - 1) {
                tile = &scene.Tiles()->Emplace<CellBackgroundView>(board, Cell{x, y});
                tile->SetPosition(GetWorldPosition(x, y));
            }
            AttachSlot(gridSlots_.emplace_back(Cell{x, y}, tile));
        }
    }
}

void ViewBoard::Fill(std::span<const GridItemData> items) {
    // Backwards, because of two items given one cell the later stands.
    for (const GridItemData& data : items | std::views::reverse) {
        // An earlier item for a cell already taken is not even created, so no stray view is left
        // in the scene.
        if (IGridSlot& slot = Item(data.GridPosition); slot.IsEmpty()) {
            slot.SetItem(&CreateItem(data));
            ViewOf(*slot.Item()).SetPosition(GetWorldPosition(data.GridPosition));
        }
    }
}

// Whatever is neither a box nor jelly becomes an iced container. Jelly must come with block keys,
// since value() throws without them, while ice without keys simply holds nothing.
IItem& ViewBoard::CreateItem(const GridItemData& data) {
    ObjectList<ViewItem>& obstacles = *board_.Scene().Obstacles();
    if (data.ItemType == ItemType::WOODEN_BOX)
        return obstacles.Emplace<ViewWoodenBoxItem>(board_, data.ItemLevel);
    if (data.ItemType == ItemType::JELLY)
        return CreateItem(data.GetBlockKeys().value());

    ViewParentItem* inner = nullptr;
    if (const auto keys = data.GetBlockKeys()) {
        inner = &CreateItem(*keys);
        // The inner block gets no slot of its own, and Fill places only the container, so it is
        // put at the cell here.
        inner->SetPosition(GetWorldPosition(data.GridPosition));
    }
    return obstacles.Emplace<ViewIcedContainerItem>(board_, data.ItemLevel, inner);
}

ViewParentItem& ViewBoard::CreateItem(const BlockKeys& keys) {
    return board_.Scene().Keep(std::make_unique<ViewParentItem>(board_, keys));
}

bool ViewBoard::FillAtRow(int x, IItem& item) {
    // The base call comes first, because the item's GridPosition is read after it. If it refuses,
    // the view does not move.
    if (!IBoard::FillAtRow(x, item))
        return false;
    ViewOf(item).SetPosition(GetWorldPosition(item.GridPosition()));
    return true;
}

// On a board 6 wide, column 0 is at 0 - 5 / 2.f = -2.5 and column 5 at 2.5. An integer division
// would lose the half.
Vec2 ViewBoard::GetWorldPosition(Cell cell) const {
    return {cell.x - (BoardSizeX() - 1) / 2.f, cell.y - (BoardSizeY() - 1) / 2.f};
}

// Undoes GetWorldPosition, then rounds. On a board 6 wide, x = 0.7 gives 0.7 + 2.5 = 3.2, so
// column 3.
Cell ViewBoard::WorldToCell(Vec2 position) const {
    const Vec2 cell = position - GetWorldPosition(0, 0);
    return {static_cast<int>(std::lrint(cell.x)), static_cast<int>(std::lrint(cell.y))};
}

void ViewBoard::SetHighlightRow(int x, bool isOn) {
    if (!IsPositionOnBoard({x, 0}))
        return;
    if (isOn)
        board_.Stage().view.sound.OnTaptic(TypeTaptic::Light);
    for (int y = 0; y < BoardSizeY(); ++y)
        if (CellBackgroundView* tile = Slot({x, y}).BackGroundView())
            tile->SetHighlight(isOn);
}

void ViewBoard::SetHighlightAll(bool isOn) {
    for (const ViewGridSlot& slot : gridSlots_)
        if (CellBackgroundView* tile = slot.BackGroundView())
            tile->SetHighlight(isOn);
}

// The origin is looked up unchecked, so it must be on the board. A step of {0, 0} must not be
// passed, as the walk would never reach an edge. From {1, 2} on a board 4 wide, the step {1, 0}
// adds {2, 2} and {3, 2}.
ViewBoard::SlotList ViewBoard::GetGridPosByDirections(Cell origin, Cells directions) const {
    SlotList found{&Slot(origin)};
    for (const Cell step : directions)
        for (Cell cell = origin + step; IsPositionOnBoard(cell); cell = cell + step)
            found.push_back(&Slot(cell));
    return found;
}

ViewBoard::SlotList ViewBoard::GetGridPosByShape(Cell origin, Cells offsets) const {
    SlotList found;
    for (const Cell offset : offsets)
        if (IsPositionOnBoard(origin + offset))
            found.push_back(&Slot(origin + offset));
    return found;
}

std::vector<IItem*> ViewBoard::GetItems(const SlotList& cells) {
    std::vector<IItem*> found;
    for (const ViewGridSlot* slot : cells)
        if (IItem* item = slot->Item())
            found.push_back(item);
    return found;
}

// One piece may fill several quarters of its block, so the distinct pieces are taken, or it would
// be listed more than once.
std::vector<ISubItem*> ViewBoard::GetSubItems(const SlotList& cells) {
    std::vector<ISubItem*> found;
    for (const ViewGridSlot* slot : cells)
        if (const IParentItem* block = slot->Block())
            std::ranges::copy(Helper::GetDistinctSubItems(*block), std::back_inserter(found));
    return found;
}

std::vector<IStatefulItem*> ViewBoard::GetStatefulItems(const SlotList& cells) {
    std::vector<IStatefulItem*> found;
    for (const ViewGridSlot* slot : cells)
        if (IStatefulItem* item = slot->Stateful())
            found.push_back(item);
    return found;
}

std::vector<IItem*> ViewBoard::GetAllItems() const {
    std::vector<IItem*> found;
    for (const ViewGridSlot& slot : gridSlots_)
        if (IItem* item = slot.Item())
            found.push_back(item);
    return found;
}

void ViewBoard::SetNullGridPos(const SlotList& cells) {
    for (ViewGridSlot* slot : cells) {
        // A block with a piece left stays, so a second call on the same cells changes nothing.
        if (IParentItem* block = slot->Block(); block && block->IsEmpty()) {
            block->Hide();
            slot->SetItem(nullptr);
        }
    }
}

void ViewBoard::SetNullGridPos(Cell cell) {
    if (IsPositionOnBoard(cell))
        SetNullGridPos(SlotList{&Slot(cell)});
}

// Walks down from the top row and stops at the first locked slot. With a lock in row 2 of 6, only
// rows 5, 4 and 3 bounce.
void ViewBoard::ShiftDownOscillationAt(int x) {
    for (int y = BoardSizeY() - 1; y >= 0 && !Item(x, y).IsLocked(); --y)
        if (IParentItem* block = Item(x, y).Block())
            static_cast<ViewParentItem*>(block)->ShiftDownOscillation();
}

// Each slot that held a block draws one at random from those left, so every block is dealt exactly
// once and no slot needs emptying first. A block may draw its own slot again, and flies all the
// same.
std::optional<double> ViewBoard::TryShuffle() {
    SlotList places;
    std::vector<ViewParentItem*> blocks;
    for (ViewGridSlot& slot : gridSlots_) {
        if (IParentItem* block = slot.Block()) {
            places.push_back(&slot);
            blocks.push_back(static_cast<ViewParentItem*>(block));
        }
    }
    if (blocks.size() < 2)
        return std::nullopt;

    double duration = 0;
    for (ViewGridSlot* slot : places) {
        const auto dealt = blocks.begin() + board_.Stage().random.Range(0, static_cast<int>(blocks.size()));
        slot->SetItem(*dealt);
        // The flights overlap, so the longest one decides, not their sum.
        duration = std::max(duration, TweenShuffleToNewPos(**dealt, GetWorldPosition(slot->GridPosition())));
        blocks.erase(dealt);
    }
    return duration;
}

double ViewBoard::TweenShuffleToNewPos(ViewParentItem& block, Vec2 target) {
    constexpr double kPause = 0.75;
    const Vec2 from = block.Position();
    // The position turned by a quarter, which bends the path into a swirl. From {2, 1} it is {-1,
    // 2}, and the curve is led by {1.3, 2.4} and {-0.6, 1.2} to the centre.
    const Vec2 sideways{-from.y, from.x};
    const double wait = kPause + board_.Stage().decorationRandom.Range(0.f, 0.35f);
    const double timeIn = 0.1 * DistanceToWhirl(from);
    const double timeOut = 0.0025 * DistanceToWhirl(target);

    block.SetActiveJellyEffect(true);
    board_.Stage().scope.Play(
        Tween()
            .AppendInterval(wait)
            .AppendCallback([&block] { block.SetZ(ViewItem::kLooseZ); })
            .Append(block.MoveAlongBezier(from + sideways * 0.7f, sideways * 0.6f, {}, timeIn)
                        .SetEase(Ease::InQuart))
            .Join(block.ScaleTo(0.25f, timeIn).SetEase(Ease::InQuart))
            .AppendInterval(kPause)
            .Append(block.MoveTo(target, timeOut).SetEase(Ease::OutQuart))
            .Join(block.ScaleTo(1, timeOut + 0.15).SetEase(Ease::OutQuart))
            .OnComplete([&block] {
                block.SetZ(0);
                block.SetActiveJellyEffect(false);
            }));
    // From the centre and back this is 0.75 + 0.5 + 0.75 + 0.0125, about 2 seconds, plus up to
    // 0.35 of random wait. The growth to full size runs 0.15 seconds past the landing.
    return wait + timeIn + kPause + timeOut;
}

} // namespace brivane
