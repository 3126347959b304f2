/*
 * Chooses a tile's art from a fixed checkerboard shade and a highlight that overrides it, and
 * announces new art only when the highlight really changes.
 */
#pragma once

#include "level/board/ViewItem.h"

namespace brivane {

/// The tile behind a cell.
class CellBackgroundView final : public ViewItem {
    Q_OBJECT
    Q_PROPERTY(QString art READ Art NOTIFY artChanged)

public:
    // Cell (0, 0) is dark and (1, 0) light.
    CellBackgroundView(BoardController& board, Cell cell)
        : ViewItem(board), isDark_((cell.x + cell.y) % 2 == 0) {}

    bool IsHighlighted() const { return isHighlighted_; }
    void SetHighlight(bool isHighlight) {
        // The new value is stored before the signal goes out, so Art already answers with it.
        if (std::exchange(isHighlighted_, isHighlight) != isHighlight)
            emit artChanged();
    }
    QString Art() const {
        return isHighlighted_ ? "art/board/tile_lit"
               : isDark_      ? "art/board/tile_dark"
                              : "art/board/tile_light";
    }

signals:
    void artChanged();

private:
    bool isDark_;
    bool isHighlighted_ = false;
};

} // namespace brivane
