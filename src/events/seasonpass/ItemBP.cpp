/*
 * Presents the free and premium rewards of one pass level and passes claims on to BPController,
 * which decides whether they are due. The looks are set once, at construction, while the states
 * are read again from the controller on every update. A granted claim is followed by the effect, a
 * scroll of the popup and a refresh of this row.
 */
#include "events/seasonpass/ItemBP.h"

#include "events/seasonpass/BPController.h"
#include "framework/effects/VFXController.h"
#include "framework/rewards/RewardPopups.h"

namespace brivane {

ItemBP::ItemBP(const ViewServices& view, const RewardServices& reward, BPController& controller, int index)
    : ViewModel(view), reward_(reward), controller_(controller), myIndex_(index) {
    free_.UpdateImage(reward.resources, reward.bootstrap, controller.GetRewardDataOfLevel(index, false));
    premium_.UpdateImage(reward.resources, reward.bootstrap, controller.GetRewardDataOfLevel(index, true));
    UpdateState();
}

// Both halves keep a copy of their state, so a change in the controller shows only after this has
// run.
void ItemBP::UpdateState() {
    free_.UpdateState(controller_.GetRewardState(myIndex_, false));
    premium_.UpdateState(controller_.GetRewardState(myIndex_, true));
    emit changed();
}

void ItemBP::Claim(bool paid, QPointF position) {
    // False means that nothing was granted, so no effect may fly and the list stays where it is.
    if (!controller_.TryClaimReward(myIndex_, paid))
        return;
    reward_.vfx.SpawnFlyUpRewardItemFX(ToVec2(position), controller_.GetRewardDataOfLevel(myIndex_, paid));
    controller_.popup.ScrollToCurrentLevel();
    UpdateState();
}

void ItemBP::ShowDetail(bool paid, QPointF position) {
    reward_.rewards.ShowChestInfo(ToVec2(position), controller_.GetRewardDataOfLevel(myIndex_, paid));
}

} // namespace brivane
