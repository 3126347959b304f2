/*
 * Owns the board's drawn items in lists; Retire moves a piece or obstacle to the unseen store,
 * where it stays alive until Clear, so pointers to it hold until then.
 */
#include "level/board/BoardScene.h"

namespace brivane {

void BoardScene::Retire(const ViewItem& item) {
    for (ObjectList<ViewItem>* list : {&pieces_, &obstacles_})
        if (auto removed = list->Remove(item))
            Keep(std::move(removed));
}

void BoardScene::SetSize(QSize size) {
    size_ = size;
    emit changed();
}

void BoardScene::SetDimmed(bool isDimmed) {
    isDimmed_ = isDimmed;
    emit changed();
}

void BoardScene::Clear() {
    tiles_.Clear();
    pieces_.Clear();
    obstacles_.Clear();
    unseen_.clear();
    SetDimmed(false);
}

} // namespace brivane
