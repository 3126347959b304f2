/*
 * Makes a block's pieces, then lifts, reshapes, bounces and destroys them with it. The pieces are
 * not drawn by the block but follow its signals. The list of pieces keeps those that have since
 * left, so code that must not touch them asks whether they are still carried.
 */
#include "level/board/ViewParentItem.h"
#include "engine/Scope.h"

#include "board/model/Helper.h"
#include "framework/sound/SoundController.h"
#include "level/board/BoardController.h"
#include "level/board/ViewSubItem.h"
#include "level/board/ViewSubItemCandy.h"

namespace brivane {
namespace {

constexpr Vec2 kLandingDip{0, -0.1f};
constexpr Vec2 kLandingSquash{0, -5.5f};

} // namespace

ViewParentItem::ViewParentItem(BoardController& board, const BlockKeys& keys)
    : ViewItem(board), wobble_(*this, board.Stage().scope) {
    std::vector<std::unique_ptr<ViewPiece>> made;
    SetupSubItems(keys, [&](ItemKey key) -> ISubItem& {
        if (key == ItemKey::CANDY)
            return *made.emplace_back(std::make_unique<ViewSubItemCandy>(board, *this));
        return *made.emplace_back(std::make_unique<ViewSubItem>(board, *this, key));
    });
    // Shapes are read only now, after SetupSubItems has gone through all the keys. Moving a
    // unique_ptr into the scene does not move the piece, so the references given out above stay
    // good.
    for (auto& piece : made) {
        piece->ReloadShape(GetCellPosition(piece->Shape()), false);
        pieces_.push_back(&board.Scene().Pieces()->Add(std::move(piece)));
        pieces_.back()->Show();
    }
}

// Averages the quarters' centres, which lie at -0.25 or 0.25 for 0 or 1. Quarters {0, 0} and {1,
// 0} give {0, -0.25}. The set must not be empty, as its size divides the sum.
Vec2 ViewParentItem::GetCellPosition(QuarterSet quarters) {
    Vec2 sum;
    for (const Cell quarter : quarters)
        sum = sum + Vec2(0.5f * quarter.x - 0.25f, 0.5f * quarter.y - 0.25f);
    return sum / quarters.size();
}

void ViewParentItem::Show() {
    SetScale(0.1f);
    board_.Stage().scope.Play(ScaleTo(1, BrivaneConstant::ITEM_SHOW_UP_DURATION).SetEase(Ease::OutBack));
}

void ViewParentItem::Destroy() {
    SetActiveJellyEffect(false);
    // A piece that has left the block is playing its own exit, which must run on to be counted.
    for (ViewPiece* piece : pieces_)
        if (piece->IsCarried())
            piece->Destroy();
    ViewItem::Destroy();
}

void ViewParentItem::SetLifted(bool isLifted) {
    ViewItem::SetLifted(isLifted);
    for (ViewPiece* piece : pieces_)
        piece->SetLifted(isLifted);
}

void ViewParentItem::OnExpandSubItem() {
    for (ISubItem* piece : Helper::GetDistinctSubItems(*this))
        static_cast<ViewPiece*>(piece)->ReloadShape(GetCellPosition(piece->Shape()), true);
    IParentItem::OnExpandSubItem();
}

void ViewParentItem::ShiftDownOscillation() {
    board_.Stage().view.sound.OnTaptic(TypeTaptic::Light);

    // The fall ends in this very frame, and may not have had its last step yet.
    const Vec2 origin = board_.GetViewBoard().GetWorldPosition(GridPosition());
    SetPosition(origin);
    // Switched on before the kick, since a wobble that is off takes up no new motion.
    SetActiveJellyEffect(true);
    wobble_.Kick(kLandingSquash);

    constexpr double kHalf = BrivaneConstant::ITEM_SHIFT_DOWN_OSCILLATION_DURATION / 2;
    PlayMotion(
        Tween().Append(MoveTo(origin + kLandingDip, kHalf)).Append(MoveTo(origin, kHalf)).OnComplete([this] {
            SetActiveJellyEffect(false);
        }));
}

} // namespace brivane
