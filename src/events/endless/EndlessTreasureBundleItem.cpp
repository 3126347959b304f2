/*
 * Turns one configured bundle into a claimable tile, with its rewards, its price if it is paid,
 * and the tap on its button. A tap on the current link goes to the controller, which pays out and
 * then has the popup call PlayGetRewardAnim on the front tile. Rewards that do not fit the reward
 * slots are shown as a chest instead.
 */
#include "events/endless/EndlessTreasureBundleItem.h"

#include "events/endless/EndlessTreasureController.h"
#include "framework/config/Bootstrap.h"
#include "framework/effects/VFXController.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/rewards/RewardItem.h"
#include "framework/rewards/RewardPopups.h"
#include "framework/ui/Landmarks.h"

namespace brivane {

namespace {

constexpr int kRewardSlots = 3;
constexpr double kFlyUpInterval = 0.2;

} // namespace

EndlessTreasureBundleItem::EndlessTreasureBundleItem(const ViewServices& view, const RewardServices& reward,
                                                     NotificationPopup& message,
                                                     EndlessTreasureController& controller, int link)
    : ViewModel(view),
      reward_(reward),
      message_(message),
      controller_(controller),
      price_(view, controller.Purchases()) {
    setObjectName(QString("link%1").arg(link));
    const EndlessTreasureBundleConfig& bundle = controller.Config().bundles.at(link);
    rewardData_ = bundle.rewards;
    isFree_ = bundle.bundleType == EndlessTreasureBundleType::FREE;
    if (!isFree_) {
        const EndlessTreasurePaidBundleInfo info = controller.Config().GetPaidBundleInfo(bundle.bundleType);
        price_.SetPackageId(info.packageId, info.defaultPrice);
    }
}

void EndlessTreasureBundleItem::PlayGetRewardAnim(double fadeTime) {
    // Set before the fade begins, so that ClaimReward ignores taps while the tile is still on
    // screen.
    isTaken_ = true;
    scope_.Play(alpha_.To(0, fadeTime));
    if (ShowsChest()) {
        reward_.rewards.ShowChestReward(rewardData_, false, ChestType::Default, 0);
        return;
    }
    for (int index = 0; index < rewardData_.Count(); ++index) {
        // Positions are looked up by name, such as link4Reward1 for the second reward of link 4.
        const Vec2 from = view_.landmarks.PositionOf(QString("%1Reward%2").arg(objectName()).arg(index));
        const RewardData reward{rewardData_.Rewards()[index]};
        // Three rewards leave at 0, 0.2 and 0.4 seconds, so the last one starts before the popup
        // removes this item at 0.5.
        scope_.After(
            index * kFlyUpInterval,
            [this, from, reward] { reward_.vfx.SpawnFlyUpRewardItemFX(from, reward); }, Clock::Real);
    }
}

void EndlessTreasureBundleItem::ShowChestInfo(QPointF position) {
    reward_.rewards.ShowChestInfo(ToVec2(position), rewardData_);
}

void EndlessTreasureBundleItem::ClaimReward() {
    if (isTaken_)
        return;
    if (isCurrent_)
        controller_.TryReceiveBundle();
    else
        message_.Show("Claim the previous reward first!");
}

QVariantList EndlessTreasureBundleItem::Rewards() const {
    return ShowsChest() ? QVariantList()
                        : RewardItem::ListOf(reward_.resources, reward_.bootstrap, rewardData_);
}

bool EndlessTreasureBundleItem::ShowsChest() const {
    // Three rewards fit their slots; a fourth turns the tile into a chest, and Rewards then
    // returns nothing.
    return rewardData_.Count() > kRewardSlots;
}

} // namespace brivane
