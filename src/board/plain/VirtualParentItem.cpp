/*
 * Fills a block's four built-in pieces from its keys, and passes their growth and hiding on to the
 * block's tally.
 */
#include "board/plain/VirtualParentItem.h"

namespace brivane {

void VirtualSubItem::Hide() {
    static_cast<VirtualParentItem*>(Parent())->Tally().IncreaseObjectiveArchived(GetObjectiveType());
}

void VirtualParentItem::Setup(const BlockKeys& keys, CandyKey candyKey) {
    // Each piece made overwrites the next place, so one setup may ask for four at most.
    auto next = pieces_.begin();
    SetupSubItems(keys, [&](ItemKey key) -> ISubItem& {
        const bool isCandy = key == ItemKey::CANDY && candyKey == CandyKey::MakesCandy;
        return *next++ = VirtualSubItem(key, isCandy ? ObjectiveType::CANDY : ObjectiveType::JELLY);
    });
}

void VirtualParentItem::OnSubItemGrown(ISubItem& piece, int quarters) {
    tally_->IncreaseObjectivePoint(piece.GetObjectiveType(), quarters);
}

} // namespace brivane
