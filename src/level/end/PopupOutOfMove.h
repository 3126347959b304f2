#pragma once

#include "level/end/ContinuePopup.h"
#include "level/flow/GameController.h"

namespace brivane {

class PopupOutOfMove final : public ContinuePopup {
    Q_OBJECT

public:
    explicit PopupOutOfMove(LevelModule& level) : ContinuePopup(level, "OutOfMove", 5) {}

private:
    void Continue(int moves) override {
        qInfo("them +%d moves o day", moves);
        level_.game->AddMove(moves);
    }
};

} // namespace brivane
