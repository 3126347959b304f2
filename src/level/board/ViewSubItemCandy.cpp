/*
 * Flies a candy to the objective display, where it is counted on landing. Hide does the work for a
 * match too, and holds an animation request on the board from take-off until the flight ends.
 */
#include "level/board/ViewSubItemCandy.h"
#include "engine/Scope.h"

#include "level/board/BoardController.h"
#include "level/board/ViewParentItem.h"
#include "level/tutorial/TutorialManager.h"

namespace brivane {
namespace {

constexpr double kSwellTime = 0.25;
constexpr double kSecondsPerCell = 0.065;
/// The display hangs this many cells in front of the board, which lengthens the flight to it.
constexpr float kDisplayDepth = 9;

} // namespace

void ViewSubItemCandy::Show() {
    board_.Tutorial().ShowTutorialOnce(TutorialType::OBJECTIVE_CANDY);
}

void ViewSubItemCandy::Hide() {
    // LeaveBlock clears the carrier, so a second call stops here and the candy is neither flown
    // nor counted twice.
    if (!IsCarried())
        return;
    LeaveBlock();
    SetZ(kFlyingZ);
    ShowArtOf(ShapeType::Full);

    const Vec2 from = Position();
    const Vec2 target = board_.ObjectivePosition(ObjectiveType::CANDY);
    // A display 12 cells away gives hypot(12, 9) = 15, so 0.975 seconds.
    const double flightTime = kSecondsPerCell * std::hypot(Distance(from, target), kDisplayDepth);

    board_.RequestExecuteAnimTask();
    board_.Stage().scope.Play(
        Tween()
            .Append(ResizeTo(GetLocalScaleOverShape(ShapeType::Full), kSwellTime).SetEase(Ease::OutBack))
            .Join(MoveTo(ViewOf(*Parent()).Position(), kSwellTime).SetEase(Ease::OutBack))
            .Append(MoveAlongBezier(from + Vec2(0, -3), target, target, flightTime).SetEase(Ease::InQuad))
            .Join(ScaleTo(0.45f, 0.2).SetEase(Ease::InQuad))
            .OnComplete([this] {
                board_.ReleaseExecuteAnimTask();
                CountAndDestroy();
            }));
}

TaskHandle ViewSubItemCandy::Collapse(Vec2) {
    Hide();
    // The empty handle gives the match nothing to wait for, as the count comes only after the
    // flight.
    return {};
}

} // namespace brivane
