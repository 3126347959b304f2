/*
 * Offers to clear two rows of a full board; the count is only shown and logged, as
 * ClearTwoHighestRows carries none.
 */
#pragma once

#include "level/end/ContinuePopup.h"
#include "level/end/EndingLevel.h"

namespace brivane {

class PopupOutOfSpace final : public ContinuePopup {
    Q_OBJECT

public:
    PopupOutOfSpace(const ViewServices& view, EndingLevel& level)
        : ContinuePopup(view, level, "OutOfSpace", 2) {}

private:
    void Continue(int rows) override {
        qInfo("Xoa %d row", rows);
        level_.ClearTwoHighestRows();
    }
};

} // namespace brivane
