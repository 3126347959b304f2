/*
 * Shows up to six links from the current one on, and slides them forward when the front one is
 * claimed.
 */
#include "events/endless/EndlessTreasurePopup.h"

#include "events/endless/EndlessTreasureController.h"

namespace brivane {

namespace {

constexpr int kSlotCount = 6;
constexpr double kMoveUpTime = 0.5;

} // namespace

void EndlessTreasurePopup::Show() {
    // Drops a move still waiting to finish, whose callback would otherwise remove an item from the
    // rebuilt list.
    active_.Clear();
    items_.Clear();
    UpdateBundles();
    SetActive(true);
}

void EndlessTreasurePopup::PlayGetBundleAnim() {
    if (!IsActive() || items_.Count() == 0)
        return;
    Set(canClose_, false);
    items_[0].PlayGetRewardAnim(kMoveUpTime);
    for (int index = 1; index < items_.Count(); ++index)
        active_.Play(items_[index].Slot()->To(static_cast<float>(index - 1), kMoveUpTime));
    active_.After(
        kMoveUpTime,
        [this] {
            items_.Remove(items_[0]);
            UpdateBundles();
        },
        Clock::Real);
}

void EndlessTreasurePopup::UpdateBundles() {
    const int first = controller_.CurrentBundleIndex();
    for (int slot = 0; slot < kSlotCount && first + slot < controller_.MaxBundles(); ++slot) {
        // After a claim from a full window, the five items left are reused, and only slot 5 gets a
        // new link, first + 5, if the chain has one.
        if (slot == items_.Count())
            items_.Emplace(view_, linkReward_, linkMessage_, controller_, first + slot);
        items_[slot].Slot()->Set(static_cast<float>(slot));
        items_[slot].SetIsCurrentBundle(slot == 0);
    }
    Set(canClose_, true);
}

} // namespace brivane
