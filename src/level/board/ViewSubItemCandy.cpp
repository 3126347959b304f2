#include "level/board/ViewSubItemCandy.h"

#include "level/LevelModule.h"
#include "level/board/BoardController.h"
#include "level/board/ViewParentItem.h"
#include "level/hud/UIGamePlay.h"
#include "level/tutorial/TutorialManager.h"

namespace brivane {
namespace {

constexpr double kSwellTime = 0.25;
constexpr double kSecondsPerCell = 0.065;
/// The display hangs this many cells in front of the board, which lengthens the flight to it.
constexpr float kDisplayDepth = 9;

} // namespace

void ViewSubItemCandy::Show() {
    level_.tutorial->ShowTutorialOnce(TutorialType::OBJECTIVE_CANDY);
}

void ViewSubItemCandy::Hide() {
    if (!IsCarried())
        return;
    LeaveBlock();
    SetZ(kFlyingZ);
    ShowArtOf(ShapeType::Full);

    const Vec2 from = Position();
    const Vec2 target = level_.ui->GetObjectivePosition(ObjectiveType::CANDY);
    const double flightTime = kSecondsPerCell * std::hypot(Distance(from, target), kDisplayDepth);

    level_.board->RequestExecuteAnimTask();
    level_.scope.Play(
        Tween()
            .Append(ResizeTo(GetLocalScaleOverShape(ShapeType::Full), kSwellTime).SetEase(Ease::OutBack))
            .Join(MoveTo(ViewOf(*Parent()).Position(), kSwellTime).SetEase(Ease::OutBack))
            .Append(MoveAlongBezier(from + Vec2(0, -3), target, target, flightTime).SetEase(Ease::InQuad))
            .Join(ScaleTo(0.45f, 0.2).SetEase(Ease::InQuad))
            .OnComplete([this] {
                level_.board->ReleaseExecuteAnimTask();
                CountAndDestroy();
            }));
}

TaskHandle ViewSubItemCandy::Collapse(Vec2) {
    Hide();
    return {};
}

} // namespace brivane
