/*
 * Shows the tiers as rows beside a bar, with the time left in the cycle. UpdateUI rebuilds the
 * whole state from the save, both on opening and when the cycle resets. Between those, a claim
 * arrives as a fill event, which moves the bar and tells the next row to change its marker.
 */
#include "home/daily/DailyRewardUI.h"

#include "framework/bus/EventManager.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/text/SpanParts.h"
#include "framework/ui/Landmarks.h"
#include "home/daily/DailyRewardManager.h"

namespace brivane {

namespace {

constexpr double kFillTime = 0.4;

} // namespace

DailyRewardUI::DailyRewardUI(const ViewServices& view, const DailyRewardMilestone::Uses& rows,
                             NotificationManager& toasts, DailyRewardManager& manager)
    : ZLBasePopUp(view), bus_(rows.bus), toasts_(toasts), manager_(manager) {
    auto& tiers = manager.Data().RewardMilestones;
    for (DailyRewardPerTier& tier : tiers)
        milestones_.Emplace(view_, rows, tier, static_cast<int>(tiers.size()));

    bus_.AddListener(scope_, this, &DailyRewardUI::FillAmount);
    bus_.AddListener<DailyRewardInformReceiveEvent>(scope_, [this](auto&) {
        toasts_.CreateNotification("Get the above reward before getting this reward.",
                                   view_.landmarks.PositionOf("dailyRewardHint"));
    });
}

void DailyRewardUI::Show() {
    UpdateUI();
    ZLBasePopUp::Show();
    active_.Every(1, [this] { UpdateTimer(); });
}

void DailyRewardUI::UpdateUI() {
    UpdateTimer();
    // The flags are reloaded before the rows' Init, which works out each status from them.
    manager_.Data().Init();
    for (DailyRewardMilestone& milestone : milestones_.Entries())
        milestone.Init();

    // The bar reaches the tier after the last one claimed.
    int reached = 0;
    // Tier 0 is claimable from the start, so its `opened` flag is the one that tells of a claim; a
    // later tier saves `canOpen` when it is claimed.
    for (const DailyRewardPerTier& tier : manager_.Data().RewardMilestones)
        if (tier.tier == 0 ? tier.opened : tier.canOpen)
            reached = tier.tier + 1;
    // With five tiers, claims on 0 and 1 give 2 / 4 = 0.5, the same as the fill event. All five
    // give 5 / 4, hence the cap at 1.
    fill_.Set(std::min(static_cast<float>(reached) / static_cast<float>(milestones_.Count() - 1), 1.f));
}

void DailyRewardUI::OnClickBtnClose() {
    HideQuietly();
}

void DailyRewardUI::OnClose() {
    // Its hint must not stay over whatever the popup closes onto, however it closes.
    toasts_.ClearAll();
}

void DailyRewardUI::UpdateTimer() {
    // Before the first cycle there is no time left to show, and the text stays as it was.
    if (const auto left = manager_.TimeLeft()) {
        const SpanParts parts(*left);
        Set(timerText_, QString::asprintf("%02lld:%02lld:%02lld", parts.hours, parts.minutes, parts.seconds));
    }
}

void DailyRewardUI::FillAmount(const DailyRewardFillAmountEvent& event) {
    scope_.Play(fill_.To(event.amount, kFillTime));
    // Sent as the bar starts to move; the row itself waits before changing its marker.
    bus_.Broadcast(DailyRewardChangeArtMilestoneEvent{.tier = event.tier, .opened = false}, "FillAmount");
}

} // namespace brivane
