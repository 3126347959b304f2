#pragma once

#include "level/end/ContinuePopup.h"
#include "level/flow/GameController.h"

namespace brivane {

class PopupOutOfSpace final : public ContinuePopup {
    Q_OBJECT

public:
    explicit PopupOutOfSpace(LevelModule& level) : ContinuePopup(level, "OutOfSpace", 2) {}

private:
    void Continue(int rows) override {
        qInfo("Xoa %d row", rows);
        level_.game->ClearTwoHighestRows();
    }
};

} // namespace brivane
