#pragma once

#include "board/BoardTypes.h"
#include "board/Cell.h"

#include <cstdint>

namespace brivane {

class IParentItem;

/// Anything on a board. The `I...` classes hold the state that the rules work on; the presented board and
/// the plain one derive from them and say, in the virtual hooks, what each event looks like or counts for.
///
/// Nothing here owns anything: whoever makes an item keeps it alive. The rules may still read an item
/// after they have hidden it, so `Hide` must put off destroying it until they return.
class IItem {
public:
    virtual ~IItem() = default;

    /// The cell of the slot that last took this item. A piece's cell is its parent's.
    Cell GridPosition() const { return gridPosition_; }
    void SetGridPosition(Cell cell) { gridPosition_ = cell; }

    ObjectiveType GetObjectiveType() const { return objectiveType_; }

    /// Whether the item is used up and should leave its slot.
    virtual bool IsEmpty() const { return false; }

    virtual void Show() {}
    /// The item leaves play as cleared, broken or collected.
    virtual void Hide() = 0;
    /// The item is removed without counting for anything.
    virtual void Clear() {}
    /// An animated shift has moved the item down by `rows`, to `GridPosition()`.
    virtual void OnShiftDown([[maybe_unused]] int rows) {}

    bool IsBlock() const { return kind_ == Kind::Block; }
    bool IsStateful() const { return kind_ == Kind::Stateful || IsContainer(); }
    bool IsContainer() const { return kind_ == Kind::Container; }

protected:
    enum class Kind : std::uint8_t { Other, Block, Stateful, Container };

    IItem() = default;
    IItem(Kind kind, ObjectiveType objectiveType) : objectiveType_(objectiveType), kind_(kind) {}
    IItem(const IItem&) = default;
    IItem& operator=(const IItem&) = default;

private:
    Cell gridPosition_;
    ObjectiveType objectiveType_ = ObjectiveType::NONE;
    // A tag, because the generator asks an item's kind far too often for dynamic_cast.
    Kind kind_ = Kind::Other;
};

} // namespace brivane
