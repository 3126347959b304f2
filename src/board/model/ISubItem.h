#pragma once

#include "board/ItemKey.h"
#include "board/model/IItem.h"
#include "board/model/QuarterSet.h"

namespace brivane {

/// One piece of a block: jelly, which matches by its key, or a candy, which never matches and is
/// collected by growing to fill the block.
class ISubItem : public IItem {
public:
    ItemKey ItemId() const { return itemId_; }
    bool IsCandy() const { return GetObjectiveType() == ObjectiveType::CANDY; }
    /// The key this piece matches on; `NONE` for a candy.
    ItemKey MatchId() const { return IsCandy() ? ItemKey::NONE : itemId_; }

    /// The block that holds the piece or, once it is cleared, last held it.
    IParentItem* Parent() const { return parent_; }
    /// The quarters it covers. A cleared piece keeps its last shape.
    QuarterSet Shape() const { return shape_; }
    ShapeType DetectShape() const;

    bool IsEmpty() const final { return IsCandy() && shape_.size() == 4; }

protected:
    /// `type` is `JELLY` or `CANDY`.
    ISubItem(ItemKey itemId, ObjectiveType type) : IItem(Kind::Other, type), itemId_(itemId) {}

private:
    friend class IParentItem;

    ItemKey itemId_;
    QuarterSet shape_;
    IParentItem* parent_ = nullptr;
};

} // namespace brivane
