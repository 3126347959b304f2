/*
 * Works on a grid of half-cells, `BOARD_CELL_SIZE` to a cell each way. `UpdateBoardState` copies
 * the colours into `idBoard_`; `FindMatches` then compares them across the seams between blocks,
 * turns the marked half-cells into distinct pieces and marks what lies beside those. Colours come
 * from the last read but pieces from the board passed in, so a changed board must be read again
 * before the next search.
 */
#include "board/rules/MatchFinder.h"

#include "board/model/Helper.h"

#include <algorithm>
#include <bit>

namespace brivane {
namespace {

using BrivaneConstant::BOARD_CELL_SIZE;

constexpr Cell HalfCell(Cell cell, Cell quarter) {
    return {cell.x * BOARD_CELL_SIZE + quarter.x, cell.y * BOARD_CELL_SIZE + quarter.y};
}

} // namespace

// Visits the set bits from the lowest up and clears them on the way, which leaves the marks empty
// for the next pass. Bits 1 and 6 of the second word are visited as 65 and 70.
template <typename Visit>
void MatchFinder::Marks::Drain(Visit visit) {
    int first = 0;
    for (std::uint64_t& word : words_) {
        for (; word != 0; word &= word - 1)
            visit(first + std::countr_zero(word));
        first += 64;
    }
}

MatchFinder::MatchFinder(const IBoard& board)
    : sizeX_(board.BoardSizeX() * BOARD_CELL_SIZE),
      sizeY_(board.BoardSizeY() * BOARD_CELL_SIZE),
      idBoard_(sizeX_ * sizeY_),
      matchResults_(sizeX_ * sizeY_),
      matchNeighbours_(sizeX_ * sizeY_) {
    // No list can hold more than one entry for each half-cell, so later passes never outgrow this.
    matchedPieces_.reserve(idBoard_.size());
    matches_.matched.reserve(idBoard_.size());
    matches_.neighbours.reserve(idBoard_.size());
}

void MatchFinder::UpdateBoardState(const IBoard& board) {
    // Slots without a block are skipped below and would otherwise keep the colours of an earlier
    // read.
    std::ranges::fill(idBoard_, ItemKey::NONE);
    ItemKey* const ids = idBoard_.data();
    const int sizeX = sizeX_;
    for (const IGridSlot* slot : board.Slots()) {
        const IParentItem* block = slot->Block();
        if (!block)
            continue;
        const auto idAt = [block](Cell quarter) {
            const ISubItem* piece = block->Item(quarter);
            return piece ? piece->MatchId() : ItemKey::NONE;
        };
        ItemKey* lower = ids + Helper::GetIndexFromGridPos(HalfCell(slot->GridPosition(), {0, 0}), sizeX);
        ItemKey* upper = lower + sizeX;
        lower[0] = idAt({0, 0});
        lower[1] = idAt({1, 0});
        upper[0] = idAt({0, 1});
        upper[1] = idAt({1, 1});
    }
}

const Matches& MatchFinder::FindMatches(const IBoard& board) {
    matchedPieces_.clear();
    matches_.matched.clear();
    matches_.neighbours.clear();

    MarkMatches();
    matchResults_.Drain([&](int index) {
        const Cell halfCell = Helper::GetGridPosFromIndex(index, sizeX_);
        const ISubItem* piece = Helper::GetSubItemInBoard(board, halfCell);
        // A piece that covers several half-cells can be marked more than once. Only its lowest
        // index is kept.
        if (!piece || std::ranges::find(matchedPieces_, piece) != matchedPieces_.end())
            return;
        matchedPieces_.push_back(piece);
        matches_.matched.push_back(halfCell);
        MarkNeighbours(*piece);
    });
    matchNeighbours_.Drain(
        [&](int index) { matches_.neighbours.push_back(Helper::GetGridPosFromIndex(index, sizeX_)); });
    return matches_;
}

// Pieces of one block never match, so only the seams between blocks need looking at.
void MatchFinder::MarkMatches() {
    const ItemKey* const ids = idBoard_.data();
    const auto checkSeam = [&](int a, int b) {
        // Without the test for `NONE`, two empty half-cells would count as a match.
        if (ids[a] != ItemKey::NONE && ids[a] == ids[b]) [[unlikely]] {
            matchResults_.Set(a);
            matchResults_.Set(b);
        }
    };
    // Seams between columns: with two half-cells to a cell, the first compares half-cells 1 and 2
    // of each row.
    for (int y = 0; y < sizeY_; ++y) {
        const int row = y * sizeX_;
        for (int x = BOARD_CELL_SIZE; x < sizeX_; x += BOARD_CELL_SIZE)
            checkSeam(row + x - 1, row + x);
    }
    for (int y = BOARD_CELL_SIZE; y < sizeY_; y += BOARD_CELL_SIZE) {
        const int row = y * sizeX_;
        for (int x = 0; x < sizeX_; ++x)
            checkSeam(row + x - sizeX_, row + x);
    }
}

void MatchFinder::MarkNeighbours(const ISubItem& piece) {
    const Cell cell = piece.Parent()->GridPosition();
    for (const Cell quarter : piece.Shape()) {
        for (const Cell step : {Direction::Down, Direction::Left, Direction::Right, Direction::Up}) {
            const Cell beside = HalfCell(cell, quarter + step);
            if (!Helper::IsGridPositionOnBoard(sizeX_, sizeY_, beside))
                continue;
            const int index = Helper::GetIndexFromGridPos(beside, sizeX_);
            // Beyond the block every half-cell on the board is marked, but within it only the
            // empty ones.
            if (!IParentItem::IsGridPositionInBoard(quarter + step) || idBoard_[index] == ItemKey::NONE)
                matchNeighbours_.Set(index);
        }
    }
}

} // namespace brivane
