#pragma once

#include "board/model/IItem.h"

#include <algorithm>

namespace brivane {

/// An item that can be pinned to its slot: it never falls, and nothing falls past it.
class ILockable : public IItem {
public:
    bool IsLocked() const { return isLocked_; }
    void SetLock(bool isLocked) { isLocked_ = isLocked; }

protected:
    using IItem::IItem;

private:
    bool isLocked_ = true;
};

/// An obstacle that breaks in steps: from state n it takes n + 1 hits.
class IStatefulItem : public ILockable {
public:
    int RemainState() const { return std::max(activeStateIndex_, 0); }

    /// Takes one hit. False when it broke, and the caller then takes it off the board.
    bool NextState() {
        const bool stands = --activeStateIndex_ >= 0;
        OnHit(stands);
        return stands;
    }

    /// Redraws the current state.
    virtual void ResetState() {}

protected:
    /// A wooden box.
    explicit IStatefulItem(int state) : IStatefulItem(Kind::Stateful, ObjectiveType::WOODEN_BOX, state) {}

    virtual void OnHit(bool stands) = 0;

private:
    friend class IContainInnerItem;

    IStatefulItem(Kind kind, ObjectiveType type, int state)
        : ILockable(kind, type), activeStateIndex_(std::max(state, 0)) {}

    int activeStateIndex_;
};

/// An iced container. Its inner block, if it has one, takes the slot when the ice breaks.
class IContainInnerItem : public IStatefulItem {
public:
    IParentItem* GetInnerItem() const { return innerItem_; }

    /// The ice has broken and the inner block stands in the slot. `Hide` follows.
    virtual void OnInnerItemReleased() {}

protected:
    IContainInnerItem(int state, IParentItem* innerItem)
        : IStatefulItem(Kind::Container, ObjectiveType::ICED_CONTAINER, state), innerItem_(innerItem) {}

private:
    IParentItem* innerItem_;
};

} // namespace brivane
