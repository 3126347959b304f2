#pragma once

#include "level/end/ContinuePopup.h"
#include "level/end/EndingLevel.h"

namespace brivane {

struct Services;

class PopupOutOfSpace final : public ContinuePopup {
    Q_OBJECT

public:
    PopupOutOfSpace(Services& services, EndingLevel& level)
        : ContinuePopup(services, level, "OutOfSpace", 2) {}

private:
    void Continue(int rows) override {
        qInfo("Xoa %d row", rows);
        level_.ClearTwoHighestRows();
    }
};

} // namespace brivane
