#include "level/input/InputController.h"

#include "framework/AppEvents.h"
#include "framework/ui/ViewModel.h"
#include "framework/user/UserController.h"
#include "level/board/BoardController.h"
#include "level/board/ViewParentItem.h"
#include "level/stage/BoardCamera.h"
#include "level/stage/LevelStage.h"
#include "level/tutorial/TutorialManager.h"

namespace brivane {
namespace {

constexpr double kSlideTime = 0.15;
constexpr double kDoubleClickTime = 0.2;
constexpr Vec2 kArrowOffset{0, -0.75f};
/// How far out from an outer column's centre, in cells, the pointer still means that column: across the
/// board's frame and a little beyond, where a flick that overshoots ends, yet short of a whole column.
constexpr float kEdgeReach = 0.9f;

} // namespace

InputController::InputController(const LevelStage& stage, AppEvents& app, const UserController& user,
                                 BoardController& board, TutorialManager& tutorial)
    : stage_(stage), user_(user), board_(board), tutorial_(tutorial), scope_(stage.view.scheduler) {
    scope_.Listen(app.PointerReleased, [this] { OnAnyRelease(); });
    blockArrow_.SetActive(false);
}

void InputController::RequestCreateViewItem() {
    stage_.scope.Start(IERequestCreateItem());
}

Routine InputController::IERequestCreateItem() {
    co_await board_.UntilIdle();
    if (!IsPlaying() || view_)
        co_return;

    view_ = &board_.RequestCreateItem();
    const auto carryArrow = [this] {
        blockArrow_.SetPosition(view_->Position() + kArrowOffset * view_->ScaleY());
        blockArrow_.SetScale(view_->Scale());
    };
    connect(view_, &Node::moved, this, carryArrow);
    connect(view_, &Node::scaled, this, carryArrow);
    view_->SetPosition(spawnPosition_);
    view_->Show();
    view_->SetActiveJellyEffect(true);
    blockArrow_.SetActive(true);
    if (user_.CurrentLevel() == TutorialSaveLoad::LEVEL_SHOW_DRAG_BLOCK_TUTORIAL)
        tutorial_.ShowTutorialOnce(TutorialType::DRAG_BLOCK);
}

void InputController::Clear() {
    if (view_) {
        view_->Clear();
        LetGoOfView();
    }
    currentHighlightRow_ = kNoColumn;
}

void InputController::OnPointerDown(int pointerId, QPointF point) {
    isPressed_ = true;
    pointerId_ = clickElsewhere_.IsRunning() ? std::nullopt : std::optional(pointerId);
    if (!pointerId_ || !IsPlaying())
        return;
    tutorial_.ShowDragHint(false);
    if (view_) {
        // The block goes where this pointer is: a column lit by one that no longer holds it would lie.
        Highlight(kNoColumn);
        slide_.Stop();
        slide_ = stage_.scope.Play(Tween(kSlideTime, [this, from = view_->Position()](float t) {
            view_->SetPosition(Lerp(from, pointerPosition_, t));
        }));
        pointerPosition_ = DrawnAt(PositionUnder(point));
    } else if (!board_.IsBusy()) {
        RequestCreateViewItem();
    }
}

void InputController::OnDrag(int pointerId, QPointF point) {
    if (!IsHeldBy(pointerId))
        return;
    const Vec2 pointer = PositionUnder(point);
    pointerPosition_ = DrawnAt(pointer);
    // A slide under way follows the pointer; two writers would make the block jitter.
    if (!slide_.IsRunning())
        view_->SetPosition(pointerPosition_);
    Highlight(ColumnUnder(pointer));
}

void InputController::OnPointerUp(int pointerId, QPointF point) {
    if (!IsHeldBy(pointerId))
        return;
    view_->SetActiveJellyEffect(false);
    slide_.Stop();
    const Vec2 pointer = PositionUnder(point);
    view_->SetPosition(DrawnAt(pointer));
    Highlight(kNoColumn);

    TutorialManager& tutorial = tutorial_;
    const bool isLesson = tutorial.IsDragLessonRunning();
    // Drops exactly where the drag lit a column, and nowhere when it lit none.
    const int column = ColumnUnder(pointer);
    if (column != kNoColumn && (!isLesson || column == tutorial.GetTargetDragColumn()) &&
        board_.TryFillElement(*view_)) {
        if (isLesson)
            tutorial.DoneCurrentDragTargetIndex();
        Dropped();
        LetGoOfView();
        RequestCreateViewItem();
    } else {
        PutViewBack();
    }
}

void InputController::OnPointerCancel(int pointerId) {
    // Unlike a release, a cancel is never put off until the board is idle: no second one will come.
    if (pointerId != pointerId_)
        return;
    // A cancelled pointer sends no release; should one come, it must not drop the block.
    pointerId_.reset();
    if (!view_)
        return;
    slide_.Stop();
    Highlight(kNoColumn);
    PutViewBack();
}

void InputController::OnAnyRelease() {
    // When a click closes a popup, the second half of a double click would drop a block under it.
    if (!std::exchange(isPressed_, false))
        clickElsewhere_ = scope_.Play(Tween().AppendInterval(kDoubleClickTime).SetClock(Clock::Real));
}

bool InputController::IsPlaying() const {
    return IsLevelRunning();
}

bool InputController::IsHeldBy(int pointerId) const {
    return pointerId == pointerId_ && view_ && IsPlaying() && !board_.IsBusy();
}

Vec2 InputController::PositionUnder(QPointF point) const {
    return {stage_.camera.StageToWorld(ToVec2(point)).x, spawnPosition_.y};
}

Vec2 InputController::OverColumns(Vec2 position) const {
    const ViewBoard& board = board_.GetViewBoard();
    const float first = board.GetWorldPosition(0, 0).x;
    const float last = board.GetWorldPosition(board.BoardSizeX() - 1, 0).x;
    return {std::clamp(position.x, std::min(first, last), std::max(first, last)), position.y};
}

Vec2 InputController::DrawnAt(Vec2 pointer) const {
    return ColumnUnder(pointer) == kNoColumn ? pointer : OverColumns(pointer);
}

int InputController::ColumnUnder(Vec2 pointer) const {
    const ViewBoard& board = board_.GetViewBoard();
    const Vec2 over = OverColumns(pointer);
    if (std::abs(over.x - pointer.x) > kEdgeReach)
        return kNoColumn;
    return board.WorldToCell(over).x;
}

void InputController::Highlight(int column) {
    if (column == currentHighlightRow_)
        return;
    ViewBoard& board = board_.GetViewBoard();
    board.SetHighlightRow(std::exchange(currentHighlightRow_, column), false);
    board.SetHighlightRow(column, true);
}

void InputController::PutViewBack() {
    view_->SetActiveJellyEffect(true);
    view_->SetPosition(spawnPosition_);
    tutorial_.ShowDragHint(true);
}

void InputController::LetGoOfView() {
    slide_.Stop();
    std::exchange(view_, nullptr)->disconnect(this);
    blockArrow_.SetActive(false);
}

} // namespace brivane
