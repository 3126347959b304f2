/*
 * Answers what a block's four quarters hold, and clears pieces out of them.
 */
#include "board/model/IParentItem.h"

#include <algorithm>

namespace brivane {

BlockKeys IParentItem::Keys() const {
    BlockKeys keys;
    std::ranges::transform(subItems_, keys.begin(),
                           [](const ISubItem* piece) { return piece ? piece->ItemId() : ItemKey::NONE; });
    return keys;
}

// The piece keeps its own shape and parent, which can still be read afterwards.
void IParentItem::Remove(const ISubItem& piece) {
    for (ISubItem*& held : subItems_) {
        if (held == &piece)
            held = nullptr;
    }
}

bool IParentItem::IsEmpty() const {
    // A candy counts as empty only when it covers all four quarters, so checking the first is
    // enough.
    return EmptyItemCount() == 4 || (subItems_[0] && subItems_[0]->IsEmpty());
}

bool IParentItem::CheckLastItemIsCandy() {
    ISubItem* piece = subItems_[0];
    if (!piece || !piece->IsEmpty())
        return false;
    piece->Hide();
    return true;
}

} // namespace brivane
