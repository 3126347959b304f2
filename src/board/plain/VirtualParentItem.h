#pragma once

#include "board/model/IParentItem.h"
#include "board/plain/SimulationTally.h"

namespace brivane {

/// A plain piece, jelly or candy.
class VirtualSubItem final : public ISubItem {
public:
    VirtualSubItem() : VirtualSubItem(ItemKey::NONE, ObjectiveType::JELLY) {}
    VirtualSubItem(ItemKey itemId, ObjectiveType type) : ISubItem(itemId, type) {}

    void Hide() override;
};

/// A plain block. Its pieces lie inside it, so making one allocates nothing.
class VirtualParentItem final : public IParentItem {
public:
    /// What the key `CANDY` makes: a candy in a level's blocks, but just another colour in a tried one.
    enum class CandyKey { MakesCandy, MakesJelly };

    explicit VirtualParentItem(SimulationTally& tally) : tally_(&tally) {}

    void Setup(const BlockKeys& keys, CandyKey candyKey = CandyKey::MakesCandy);

    SimulationTally& Tally() const { return *tally_; }

    void Hide() override {}
    void OnSubItemGrown(ISubItem& piece, int quarters) override;

private:
    SimulationTally* tally_;
    std::array<VirtualSubItem, 4> pieces_;
};

} // namespace brivane
