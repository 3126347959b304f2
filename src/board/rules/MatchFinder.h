#pragma once

#include "board/model/IBoard.h"

#include <vector>

namespace brivane {

/// What one pass found. Both lists run row by row from the bottom, each row from the left.
struct Matches {
    /// The first touching half-cell of each matched piece.
    std::vector<Cell> matched;
    /// The half-cells beside the matched pieces, other than the jelly of their own blocks.
    std::vector<Cell> neighbours;
};

/// Finds the pieces that touch a piece of their own colour in another block, edge to edge.
/// Once made it does not allocate.
class MatchFinder {
public:
    /// Serves any board of the same size as `board`.
    explicit MatchFinder(const IBoard& board);

    /// Reads the board's colours.
    void UpdateBoardState(const IBoard& board);

    /// One pass over what `UpdateBoardState` last read. The result lasts until the next pass.
    const Matches& FindMatches(const IBoard& board);

private:
    /// One bit for each half-cell, so that marks come out once each and in index order.
    class Marks {
    public:
        explicit Marks(int count) : words_((count + 63) / 64) {}
        void Set(int index) { words_[index >> 6] |= std::uint64_t{1} << (index & 63); }
        template <typename Visit>
        void Drain(Visit visit);

    private:
        std::vector<std::uint64_t> words_;
    };

    void MarkMatches();
    void MarkNeighbours(const ISubItem& piece);

    int sizeX_;
    int sizeY_;
    std::vector<ItemKey> idBoard_;
    Marks matchResults_;
    Marks matchNeighbours_;
    std::vector<const ISubItem*> matchedPieces_;
    Matches matches_;
};

} // namespace brivane
