/*
 * Handles one tier's claim from click to marker. OnClickBtnGet refuses, grants, or plays a video
 * whose success leads back into it. Grant records the claim, pays it and broadcasts the fill; the
 * popup answers with an event that reaches ChangeArt in the next tier's row. The `opened` flag
 * changes at once, while the marker's status follows after a delay.
 */
#include "home/daily/DailyRewardMilestone.h"

#include "framework/bus/EventManager.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/rewards/RewardItem.h"
#include "framework/ui/Landmarks.h"
#include "framework/user/PlayerDataManager.h"
#include "store/ads/AdsController.h"
#include "store/analytics/AnalyticsController.h"

namespace brivane {

namespace {

// Slightly less than the popup's fill time of 0.4, so the marker turns just before the bar
// arrives.
constexpr double kChangeArtDelay = 0.35;

} // namespace

DailyRewardMilestone::DailyRewardMilestone(const ViewServices& view, const Uses& uses,
                                           DailyRewardPerTier& data, int tierCount)
    : ViewModel(view), uses_(uses), data_(data), lastTier_(tierCount - 1) {
    uses_.bus.AddListener(scope_, this, &DailyRewardMilestone::ChangeArt);
}

void DailyRewardMilestone::Init() {
    // A marker change still waiting from before a reset would overwrite the status worked out
    // here.
    changeArt_.Stop();
    if (data_.opened)
        status_ = Status::Claimed;
    else
        status_ = GetStatusOfAboveMilestone() || data_.canOpen ? Status::Claimable : Status::Locked;
    emit changed();
}

void DailyRewardMilestone::OnClickBtnGet() {
    if (data_.opened)
        return;
    // The order of the checks matters: a tier whose predecessor is unclaimed is refused before a
    // video is offered.
    if (!GetStatusOfAboveMilestone())
        uses_.bus.Broadcast(DailyRewardInformReceiveEvent{}, "OnClickBtnGet");
    else if (data_.canOpen)
        Grant();
    else
        uses_.ads.ShowRewardedVideo("WatchVideo_Claim_Reward", [this] { RewardSuccess(); });
}

QVariantList DailyRewardMilestone::Items() const {
    return RewardItem::ListOf(uses_.resources, uses_.bootstrap, ToRewardData(data_.Rewards));
}

// Tier 0 asks the save about tier -1, and OnClickBtnGet can grant tier 0 only if the answer is
// true.
bool DailyRewardMilestone::GetStatusOfAboveMilestone() const {
    return uses_.playerData.GetDailyRewardMilestoneOpened(data_.id, data_.tier - 1);
}

void DailyRewardMilestone::RewardSuccess() {
    // Set so that the call below reaches Grant instead of a second video. The save learns of it
    // only in Grant.
    data_.canOpen = true;
    OnClickBtnGet();
    // The day may have ended during the video, and then the tier is still to be claimed.
    if (data_.opened)
        status_ = Status::Claimed;
    // `canOpen` was assigned directly, so the view has to be told by hand.
    emit changed();
    uses_.analytics.OnEvent("DailyReward_WatchVideo");
}

void DailyRewardMilestone::Grant() {
    constexpr auto kCaller = "OnClickBtnGet";

    // Marked first, so that another click returns at the top of OnClickBtnGet.
    Set(data_.opened, true);
    uses_.playerData.SetDailyRewardMilestoneOpened(data_.id, data_.tier, true);
    // For tiers after the first, this saved flag is what the popup counts when it places the bar.
    uses_.playerData.SetDailyRewardMilestoneCanOpen(data_.id, data_.tier, true);
    uses_.resources.ReceiveResourceReward(ToRewardData(data_.Rewards), true, false);

    DailyRewardFlyItemEvent flight;
    const Vec2 row = view_.landmarks.PositionOf(QString("DailyRewardTier%1").arg(data_.tier));
    for (const RewardElement& reward : data_.Rewards)
        flight.itemList.push_back({reward.RewardType, row, reward.Amount});
    uses_.bus.Broadcast(flight, kCaller);

    // With five tiers `lastTier_` is 4, so claiming tier 1 gives next = 2 and a fill of 2 / 4 =
    // 0.5. The test also keeps the divisor above zero.
    if (const int next = data_.tier + 1; next <= lastTier_)
        uses_.bus.Broadcast(
            DailyRewardFillAmountEvent{.amount = static_cast<float>(next) / static_cast<float>(lastTier_),
                                       .tier = next},
            kCaller);
    else
        uses_.bus.Broadcast(DailyRewardHideButtonInLobbyEvent{.isHide = true}, kCaller);
    ChangeArt({.tier = data_.tier, .opened = true});
    // Sent after the claim is saved, because the button counts unclaimed tiers from the save.
    uses_.bus.Broadcast(DailyRewardUpdateButtonInLobbyEvent{}, kCaller);
    uses_.analytics.OnEvent("DailyReward_Get");
}

void DailyRewardMilestone::ChangeArt(const DailyRewardChangeArtMilestoneEvent& event) {
    if (event.tier != data_.tier)
        return;
    // A newer change replaces one still waiting, so the latest status wins.
    changeArt_.Stop();
    const Status status = event.opened ? Status::Claimed : Status::Claimable;
    changeArt_ = scope_.After(kChangeArtDelay, [this, status] { Set(status_, status); });
}

} // namespace brivane
