#pragma once

#include "board/model/ISubItem.h"
#include "level/board/ViewItem.h"

#include <QMatrix4x4>

namespace brivane {

class ViewParentItem;

/// What jelly pieces and candies share. Its position is measured from its block for as long as it is
/// carried, and from the board's centre after that.
class ViewPiece : public ViewItem, public ISubItem {
    Q_OBJECT
    Q_PROPERTY(QString art READ Art NOTIFY reshaped)
    /// Takes a unit square to where the piece is drawn, in cells with y down.
    Q_PROPERTY(QMatrix4x4 pose READ Pose NOTIFY posed)

public:
    static Vec2 GetLocalScaleOverShape(ShapeType shape);

    Vec2 GetWorldPosition() const override;
    bool IsCarried() const { return carrier_ != nullptr; }
    /// Stays where it is from now on, whatever becomes of its block.
    void LeaveBlock();
    void ReloadShape(Vec2 localPosition, bool isAnimate);
    void Clear() override { Destroy(); }

    /// Leaves play as matched. The task ends when the piece has been counted, if that is at the match.
    virtual TaskHandle Collapse(Vec2 gatheringPoint) = 0;
    /// Leaves play as struck by a tool or a booster.
    virtual void Strike() = 0;
    virtual void PlayExplosionFx(Vec2 position);

    const QString& Art() const { return art_; }
    QMatrix4x4 Pose() const;

signals:
    void reshaped();
    void posed();

protected:
    ViewPiece(BoardController& board, ViewParentItem& block, ItemKey key, ObjectiveType type);

    void ShowArtOf(ShapeType shape);
    /// Dies with the piece's other tweens.
    Tween ResizeTo(Vec2 size, double seconds);
    void CountAndDestroy();

    /// Its scale is the piece's size in cells.
    Node viewShape_;
    /// The top of the jelly, which the rest follows half way.
    Node lastJoint_;

private:
    const ViewParentItem* carrier_;
    QString art_;
};

} // namespace brivane
