/*
 * Places the bubble, fills it with reward items and grows it from nothing, then hides it at a
 * pointer release in a later frame. Show clears the previous tween and listener first, and sets
 * the position before `changed`, as PosType and OpensUp are worked out from it.
 */
#include "framework/rewards/ChestInfoBubble.h"

#include "engine/Scheduler.h"
#include "framework/AppEvents.h"
#include "framework/rewards/RewardItem.h"

namespace brivane {

namespace {

constexpr float kCenterCheck = 200;

} // namespace

void ChestInfoBubble::Show(Vec2 position, const RewardData& rewards) {
    active_.Clear();
    bubble_.SetPosition(position);
    bubble_.SetScale(0);
    rewards_ = RewardItem::ListOf(resources_, bootstrap_, rewards);
    emit changed();
    SetActive(true);
    active_.Play(bubble_.ScaleTo(1, 0.25));

    // The release of the tap that opened or moved the bubble does not count.
    active_.Listen(app_.PointerReleased, [this, shownIn = view_.scheduler.FrameCount()] {
        if (view_.scheduler.FrameCount() != shownIn)
            Hide();
    });
}

// An X of 250 gives -1, -250 gives 1, and 199 gives 0.
int ChestInfoBubble::PosType() const {
    return std::abs(bubble_.X()) < kCenterCheck ? 0 : bubble_.X() > 0 ? -1 : 1;
}

bool ChestInfoBubble::OpensUp() const {
    return bubble_.Y() < kCenterCheck;
}

} // namespace brivane
