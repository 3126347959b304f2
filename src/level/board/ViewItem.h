#pragma once

#include "board/model/IItem.h"
#include "engine/Node.h"

namespace brivane {

class BoardController;

/// The presented half of anything on the board, in cell units. An item that has been destroyed is only out
/// of sight: pointers to it stay good until the level is cleared.
class ViewItem : public Node {
    Q_OBJECT
    /// Drawn above the board's dimmer.
    Q_PROPERTY(bool lifted READ IsLifted NOTIFY liftedChanged)

public:
    // Stacking order, above the resting pieces.
    static constexpr float kObstacleZ = 1;
    static constexpr float kLooseZ = 2;
    static constexpr float kFlyingZ = 3;

    explicit ViewItem(BoardController& board) : board_(board) {}

    virtual Vec2 GetWorldPosition() const { return Position(); }
    bool IsLifted() const { return isLifted_; }
    virtual void SetLifted(bool isLifted);
    virtual void Destroy();

signals:
    void liftedChanged();

protected:
    /// Takes over from any earlier fall or bounce.
    void PlayMotion(Tween motion);
    void FallTo(Cell cell, int rows);
    /// Counts one off the objective, in the level and on the display.
    void UpdateUIObjectiveDisplay(ObjectiveType type);

    BoardController& board_;

private:
    TaskHandle motion_;
    bool isLifted_ = false;
};

/// Everything on the presented board is also a `ViewItem`.
inline ViewItem& ViewOf(IItem& item) {
    return dynamic_cast<ViewItem&>(item);
}

} // namespace brivane
