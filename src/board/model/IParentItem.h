#pragma once

#include "board/BrivaneConstant.h"
#include "board/model/ISubItem.h"

namespace brivane {

/// A jelly block: four quarter cells, each covered by one piece or empty.
class IParentItem : public IItem {
public:
    static constexpr int BoardSize() { return BrivaneConstant::BOARD_CELL_SIZE; }
    static constexpr bool IsGridPositionInBoard(Cell quarter) {
        return quarter.x >= 0 && quarter.x < BoardSize() && quarter.y >= 0 && quarter.y < BoardSize();
    }

    /// The piece on a quarter, or null.
    ISubItem* Item(Cell quarter) const { return subItems_[KeyIndex(quarter)]; }
    int EmptyItemCount() const { return !subItems_[0] + !subItems_[1] + !subItems_[2] + !subItems_[3]; }
    /// `NONE` for an empty quarter.
    BlockKeys Keys() const;

    /// Makes `piece` this block's and spreads it over `quarter` too.
    void Cover(Cell quarter, ISubItem& piece) {
        subItems_[KeyIndex(quarter)] = &piece;
        piece.parent_ = this;
        piece.shape_.Add(quarter);
    }

    /// Empties the quarters of `piece`.
    void Remove(const ISubItem& piece);

    /// True with no piece left, or with a candy that fills the block.
    bool IsEmpty() const final;

    /// Hides the candy that fills this block, if one does.
    bool CheckLastItemIsCandy();

    /// One piece has just grown by `quarters`.
    virtual void OnSubItemGrown([[maybe_unused]] ISubItem& piece, [[maybe_unused]] int quarters) {}
    /// All growth is over. An override lays the pieces out again and then calls this.
    virtual void OnExpandSubItem() { CheckLastItemIsCandy(); }

protected:
    IParentItem() : IItem(Kind::Block, ObjectiveType::NONE) {}

    /// Fills the block, calling `ISubItem& makePiece(ItemKey)` once for each distinct key, in key order.
    template <typename MakePiece>
    void SetupSubItems(const BlockKeys& keys, MakePiece&& makePiece) {
        subItems_ = {};
        for (int i = 0; i < 4; ++i) {
            if (keys[i] == ItemKey::NONE)
                continue;
            int first = 0;
            while (keys[first] != keys[i])
                ++first;
            Cover({i % 2, i / 2}, first == i ? makePiece(keys[i]) : *subItems_[first]);
        }
    }

private:
    std::array<ISubItem*, 4> subItems_{};
};

} // namespace brivane
