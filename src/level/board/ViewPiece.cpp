/*
 * Places a piece, in its block or loose, and works out the one matrix that it is drawn with. That
 * matrix draws on several nodes and the block's wobble, so the constructor ties a change in any of
 * them to one signal. Leaving the block is a one-way step from positions measured in the block to
 * positions on the board.
 */
#include "level/board/ViewPiece.h"
#include "engine/Scope.h"
#include "level/board/BoardController.h"

#include "engine/EnumName.h"
#include "level/board/ViewParentItem.h"
#include "level/stage/InGameFxController.h"

#include <QTransform>

namespace brivane {
namespace {

constexpr double kReshapeTime = 0.25;
/// How much wider jelly gets for what it loses in height.
constexpr float kBulge = 0.6f;

void Apply(QTransform& transform, const Node& node) {
    // Nodes have y up and the pose has y down, so both the height and the turn change sign.
    transform.translate(node.X(), -node.Y()).rotate(-node.Rotation()).scale(node.ScaleX(), node.ScaleY());
}

/// Leans and squashes a block about the middle of its base.
void ApplySway(QTransform& transform, Vec2 sway) {
    // Points pass through these from right to left, so the base, at y = 0.5, is moved to the
    // origin first and stays put. A sway of -0.2 in y makes the block 0.8 high and 1.12 wide.
    transform.translate(0, 0.5).shear(-sway.x, 0).scale(1 - sway.y * kBulge, 1 + sway.y).translate(0, -0.5);
}

} // namespace

ViewPiece::ViewPiece(BoardController& board, ViewParentItem& block, ItemKey key, ObjectiveType type)
    : ViewItem(board), ISubItem(key, type), carrier_(&block) {
    for (const Node* node : std::initializer_list<const Node*>{this, &viewShape_, &lastJoint_, &block})
        for (const auto change : {&Node::moved, &Node::scaled, &Node::rotated})
            connect(node, change, this, &ViewPiece::posed);
    connect(&block.Wobble(), &JellyWobble::swayed, this, &ViewPiece::posed);
    connect(&block, &Node::restacked, this, [this, &block] { SetZ(block.Z()); });
}

Vec2 ViewPiece::GetLocalScaleOverShape(ShapeType shape) {
    switch (shape) {
    case ShapeType::Horizontal:
        return {1, 0.5f};
    case ShapeType::Vertical:
        return {0.5f, 1};
    case ShapeType::Full:
        return {1, 1};
    case ShapeType::OneQuarter:
        return {0.5f, 0.5f};
    case ShapeType::Unknown:
        break;
    }
    return {};
}

Vec2 ViewPiece::GetWorldPosition() const {
    return carrier_ ? carrier_->Position() + Position() : Position();
}

void ViewPiece::LeaveBlock() {
    if (!carrier_)
        return;
    // Read while the carrier is still set, because the block's position is part of the sum.
    const Vec2 position = GetWorldPosition();
    carrier_->disconnect(this);
    carrier_->Wobble().disconnect(this);
    carrier_ = nullptr;
    // A reshape still running would pull the piece to a spot measured from the block, so it ends
    // before the new position is set.
    KillTweens();
    SetPosition(position);
    SetZ(kLooseZ);
    // The block's scale and sway drop out of the pose even if the position comes out the same, as
    // with a block at the origin.
    emit posed();
}

void ViewPiece::ReloadShape(Vec2 localPosition, bool isAnimate) {
    const Vec2 size = GetLocalScaleOverShape(DetectShape());
    ShowArtOf(DetectShape());
    if (isAnimate) {
        board_.Stage().scope.Play(MoveTo(localPosition, kReshapeTime).SetEase(Ease::OutBack));
        board_.Stage().scope.Play(ResizeTo(size, kReshapeTime).SetEase(Ease::OutBack));
    } else {
        SetPosition(localPosition);
        viewShape_.SetScale(size);
    }
}

void ViewPiece::PlayExplosionFx(Vec2 position) {
    board_.Stage().fx.PlayFxItemExplosion(position, ItemId());
}

QMatrix4x4 ViewPiece::Pose() const {
    QTransform pose;
    if (carrier_) {
        Apply(pose, *carrier_);
        ApplySway(pose, carrier_->Wobble().Sway());
    }
    // The joint counts by half: moved by 0.2 it shifts the piece by 0.1, and scaled to 1.35 it
    // scales the piece by 1.175.
    pose.translate(lastJoint_.X() / 2, -lastJoint_.Y() / 2);
    Apply(pose, *this);
    pose.scale((1 + lastJoint_.ScaleX()) / 2, (1 + lastJoint_.ScaleY()) / 2);
    Apply(pose, viewShape_);
    // Reaches the points first and centres the unit square, so the scaling above is about its
    // middle.
    return pose.translate(-0.5, -0.5);
}

void ViewPiece::ShowArtOf(ShapeType shape) {
    if (shape == ShapeType::Unknown)
        return;
    art_ = QString::fromStdString("art/pieces/" + EnumName(ItemId()) + '_' + EnumName(shape)).toLower();
    emit reshaped();
}

Tween ViewPiece::ResizeTo(Vec2 size, double seconds) {
    return viewShape_.ScaleTo(size, seconds).SetTarget(TweenLifetime());
}

void ViewPiece::CountAndDestroy() {
    UpdateUIObjectiveDisplay(GetObjectiveType());
    Destroy();
}

} // namespace brivane
