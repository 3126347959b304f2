/*
 * Runs a timed chain of bundles whose end time and current link are kept in the save data.
 * CheckEnableEndlessTreasure opens a new period when one is due, and UpdateEndTime restarts the
 * countdown that feeds the popup and the menu button. A claim enters through TryReceiveBundle and
 * reaches ReceiveReward directly for a free link, or through the purchase for a paid one. For the
 * current link, ReceiveReward pays, saves the next index and then starts the animation.
 */
#include "events/endless/EndlessTreasureController.h"

#include "events/scheduler/EventCountdown.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"
#include "store/purchases/PurchaseController.h"

namespace brivane {

EndlessTreasureController::EndlessTreasureController(const Uses& uses, PurchaseController& purchases,
                                                     EndlessTreasureConfig config)
    : popup(uses.view, uses.reward, uses.message, *this),
      uses_(uses),
      purchases_(purchases),
      config_(std::move(config)),
      menuBtn_(uses.view, uses.progress.homeMenu, "EndlessTreasureMenuButton", "art/endless/icon",
               {MenuSide::Left, 5}),
      scope_(uses.view.scheduler) {
    scope_.Listen(menuBtn_.Clicked, [this] { OpenPopup(); });
    for (const EndlessTreasurePaidBundleInfo& info : config_.paidBundlesInfo)
        purchases_.RegisterProduct({info.packageId, "Endless Treasure", info.defaultPrice},
                                   [this, type = info.bundleType] { ReceiveUnclaimedPurchase(type); });
}

void EndlessTreasureController::CheckEnableEndlessTreasure() {
    UpdateEndTime();
    // The saved end must be loaded before this test. With a cool-down of 48 hours, a period that
    // ended at midnight can reopen once two full days have passed.
    if (uses_.progress.user.IsEndlessTreasureUnlocked() &&
        endTime_ + config_.cooldown < uses_.progress.clock.Now()) {
        uses_.progress.save.SetDateValue(SaveKey::ENDLESS_TREASURE_ENDTIME,
                                         EndOfPeriodFrom(uses_.progress.clock.Now()));
        uses_.progress.save.SetIntValue(SaveKey::ENDLESS_TREASURE_CURRENT_BUNDLE, 0);
        UpdateEndTime();
    }
}

void EndlessTreasureController::UpdateEndTime() {
    endTime_ = uses_.progress.save.GetEndTimeValue(SaveKey::ENDLESS_TREASURE_ENDTIME,
                                                   [this](DateTime at) { return EndOfPeriodFrom(at); });
    // CheckEnableEndlessTreasure can call this twice in a row, and two countdowns would write the
    // same captions.
    timerTween_.Stop();
    timerTween_ = scope_.Start(RunEventCountdown(uses_.progress.clock, endTime_, [this](const QString& text) {
        popup.SetTimer(text);
        menuBtn_.SetCaption(text);
        menuBtn_.SetActive(IsActive());
    }));
}

DateTime EndlessTreasureController::EndOfPeriodFrom(DateTime at) const {
    // With 24 hours, a chain opened at 15:00 ends at the next midnight, 9 hours later.
    return StartOfDay(at) + config_.duration;
}

void EndlessTreasureController::OpenPopup() {
    if (!RefuseWhenEnded())
        popup.Show();
}

void EndlessTreasureController::TryReceiveBundle() {
    const int link = CurrentBundleIndex();
    // A finished chain has link equal to MaxBundles, so this test must come before bundles is
    // indexed.
    if (link >= MaxBundles() || RefuseWhenEnded())
        return;
    if (const auto type = config_.bundles[link].bundleType; type == EndlessTreasureBundleType::FREE)
        ReceiveReward(link);
    else
        purchases_.BuyProductWithAction(config_.GetPaidBundleInfo(type).packageId,
                                        [this, link] { ReceiveReward(link); });
}

bool EndlessTreasureController::IsActive() const {
    return uses_.progress.clock.Now() < endTime_;
}

int EndlessTreasureController::CurrentBundleIndex() const {
    return std::clamp(uses_.progress.save.GetIntValue(SaveKey::ENDLESS_TREASURE_CURRENT_BUNDLE), 0,
                      MaxBundles());
}

bool EndlessTreasureController::RefuseWhenEnded() {
    if (IsActive())
        return false;
    uses_.message.Show("Ended!");
    return true;
}

void EndlessTreasureController::ReceiveReward(int link) {
    // A slow purchase can outlast its chain. It is paid out all the same, but moves no other chain along.
    const bool isCurrent = link == CurrentBundleIndex();
    // The first flag is false only while the popup is open and the link is current, where the
    // tile's own animation shows the rewards.
    uses_.reward.resources.ReceiveResourceReward(config_.bundles[link].rewards,
                                                 !isCurrent || !popup.IsActive(), false);
    if (isCurrent) {
        uses_.progress.save.SetIntValue(SaveKey::ENDLESS_TREASURE_CURRENT_BUNDLE, link + 1);
        popup.PlayGetBundleAnim();
    }
}

// The game was closed between paying and receiving, so which link was bought has to be worked out.
void EndlessTreasureController::ReceiveUnclaimedPurchase(EndlessTreasureBundleType type) {
    // The search starts at the current link and wraps round: with 5 links and link 3 current it
    // tries 3, 4, 0, 1, 2. A match other than the current link is paid without moving the chain.
    for (int ahead = 0; ahead < MaxBundles(); ++ahead)
        if (const int link = (CurrentBundleIndex() + ahead) % MaxBundles();
            config_.bundles[link].bundleType == type)
            return ReceiveReward(link);
}

} // namespace brivane
