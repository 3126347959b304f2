/*
 * Offers five moves after the moves run out, and passes the purchase to the level's flow through
 * AddMoves.
 */
#pragma once

#include "level/end/ContinuePopup.h"
#include "level/end/EndingLevel.h"

namespace brivane {

class PopupOutOfMove final : public ContinuePopup {
    Q_OBJECT

public:
    PopupOutOfMove(const ViewServices& view, EndingLevel& level)
        : ContinuePopup(view, level, "OutOfMove", 5) {}

private:
    void Continue(int moves) override {
        qInfo("them +%d moves o day", moves);
        level_.AddMoves(moves);
    }
};

} // namespace brivane
