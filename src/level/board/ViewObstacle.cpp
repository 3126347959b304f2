/*
 * Shows ice and wooden boxes by the state they have left, and plays the debris, sound, tap and
 * punch of a hit. Hide counts the obstacle towards its objective before destroying it, while Clear
 * destroys it uncounted.
 */
#include "level/board/ViewObstacle.h"
#include "level/board/BoardController.h"

#include "framework/sound/SoundController.h"
#include "level/board/ViewParentItem.h"
#include "level/stage/InGameFxController.h"
#include "level/tutorial/TutorialManager.h"

namespace brivane {
namespace {

Burst Debris(const QString& chip, const QString& dust) {
    return {
        {{.art = dust, .count = 5, .size = 0.45f, .speed = 2, .spin = 90, .seconds = 0.5f},
         {.art = chip, .count = 10, .size = 0.36f, .speed = 5.5f, .gravity = 15, .spin = 540, .seconds = 1}}};
}

} // namespace

ViewObstacle::ViewObstacle(BoardController& board) : ViewItem(board) {
    SetZ(kObstacleZ);
}

void ViewObstacle::ShowLayers(QStringList layers) {
    layers_ = std::move(layers);
    emit layersChanged();
}

void ViewObstacle::PlayHit(const Burst& debris) {
    board_.Stage().fx.PlayFxOneShot(debris, Position());
    board_.Stage().view.sound.OnTaptic(TypeTaptic::Light);
    // A hit may come while the last punch still runs, and stopping that one would leave the scale
    // part way. Starting from 1 keeps repeated hits from adding up.
    SetScale(1);
    PlayMotion(PunchScale({0.14f, 0.14f}, 0.3, 12, 0.6f));
}

// A state above the strongest look is capped, so 5 starts as 2.
ViewIcedContainerItem::ViewIcedContainerItem(BoardController& board, int state, ViewParentItem* inner)
    : ViewObstacle(board), IContainInnerItem(std::min(state, kLastState), inner) {
    ResetState();
    board.Tutorial().ShowTutorialOnce(TutorialType::OBJECTIVE_ICED_CONTAINER);
}

void ViewIcedContainerItem::ResetState() {
    ShowLayers({QString("art/board/ice_%1").arg(RemainState())});
}

void ViewIcedContainerItem::Hide() {
    UpdateUIObjectiveDisplay(GetObjectiveType());
    Destroy();
}

// The block inside stands in no slot, so a slot's highlight reaches it only through the ice.
void ViewIcedContainerItem::SetLifted(bool isLifted) {
    ViewObstacle::SetLifted(isLifted);
    if (GetInnerItem())
        ViewOf(*GetInnerItem()).SetLifted(isLifted);
}

void ViewIcedContainerItem::OnHit(bool stands) {
    PlayHit(Debris("art/fx/shard", "art/fx/spark"));
    board_.Stage().view.sound.PlayIceBreak();
    // After the last hit the old picture stays until the obstacle is gone, as there is no state
    // left to show.
    if (stands)
        ResetState();
}

ViewWoodenBoxItem::ViewWoodenBoxItem(BoardController& board, int state)
    : ViewObstacle(board), IStatefulItem(std::min(state, kLastState)) {
    ResetState();
    board.Tutorial().ShowTutorialOnce(TutorialType::OBJECTIVE_WOODEN_BOX);
}

// Unlike ice, which swaps one picture, a box stacks them: state 2 shows box_0, box_1 and box_2,
// and state 0 only box_0.
void ViewWoodenBoxItem::ResetState() {
    QStringList layers;
    for (int layer = 0; layer <= RemainState(); ++layer)
        layers.append(QString("art/board/box_%1").arg(layer));
    ShowLayers(layers);
}

void ViewWoodenBoxItem::Hide() {
    UpdateUIObjectiveDisplay(GetObjectiveType());
    Destroy();
}

void ViewWoodenBoxItem::OnHit(bool stands) {
    PlayHit(Debris("art/fx/splinter", "art/fx/puff"));
    board_.Stage().view.sound.PlayWoodenBreak();
    if (stands)
        ResetState();
}

} // namespace brivane
