/*
 * Takes a jelly piece out of play by shrinking it, pulling it to a gathering point, or bursting it
 * where it stands. The last two leave the block first, so that they move in board positions, and
 * count the piece only when their tween ends.
 */
#include "level/board/ViewSubItem.h"
#include "engine/Scope.h"
#include "level/board/BoardController.h"

#include "framework/sound/SoundController.h"

namespace brivane {
namespace {

constexpr double kWindUpTime = 0.075;
constexpr double kShrinkTime = 0.225;
constexpr double kStrikeTime = 0.15;
constexpr float kWindUpReach = 0.35f;

} // namespace

// The piece stays carried meanwhile, so destroying the block takes it along.
void ViewSubItem::Hide() {
    board_.Stage().scope.Play(
        ResizeTo({}, kShrinkTime).SetEase(Ease::InBack).OnComplete([this] { Destroy(); }));
}

TaskHandle ViewSubItem::Collapse(Vec2 gatheringPoint) {
    LeaveBlock();
    // Kept because the piece is at the gathering point by the time the burst plays.
    const Vec2 fxPoint = Position();
    // The pieces gather a cell behind the board, so a near one winds up less than a far one.
    const Vec2 offset = fxPoint - gatheringPoint;
    // At 1 cell the length is 0.71 and at 3 cells 0.95. The added 1 also avoids a division by zero
    // at the gathering point itself.
    const Vec2 away = offset / std::hypot(offset.Length(), 1.f);

    return board_.Stage().scope.Play(
        Tween()
            .Append(lastJoint_.MoveTo(away * kWindUpReach, kWindUpTime).SetEase(Ease::OutBack))
            .Join(ScaleTo(0.75f, kWindUpTime).SetEase(Ease::OutBack))
            .Join(lastJoint_.ScaleTo(1.35f, kWindUpTime).SetEase(Ease::OutBack))
            .Append(MoveTo(gatheringPoint, kShrinkTime).SetEase(Ease::InBack))
            .Join(ResizeTo({}, kShrinkTime).SetEase(Ease::InBack))
            .OnComplete([this, fxPoint] {
                CountAndDestroy();
                PlayExplosionFx(fxPoint);
            }));
}

void ViewSubItem::Strike() {
    LeaveBlock();
    PlayExplosionFx(Position());
    board_.Stage().scope.Play(ScaleTo(0, kStrikeTime).OnComplete([this] { CountAndDestroy(); }));
}

void ViewSubItem::PlayExplosionFx(Vec2 position) {
    board_.Stage().view.sound.OnTaptic(TypeTaptic::Light);
    board_.Stage().view.sound.PlayMergeBlock();
    ViewPiece::PlayExplosionFx(position);
}

} // namespace brivane
