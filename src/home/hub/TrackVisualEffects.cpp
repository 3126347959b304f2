/*
 * Gathers flight times, hopping items and popups as signals arrive, and plays them back from one
 * coroutine: it waits for the flights, hops the icons, then announces the popups one by one
 * through PopupDue. Opening a popup is left to the listener, which also answers IsQueuedPopupOpen,
 * so that the loop knows when to go on. A run that reaches its end clears what was gathered, while
 * one that is stopped leaves it for the next.
 */
#include "home/hub/TrackVisualEffects.h"

#include "framework/bus/EventManager.h"
#include "framework/effects/EventItemAnimationBase.h"
#include "framework/user/PlayerDataManager.h"
#include "framework/user/UserController.h"
#include "home/settings/PopupRate.h"

namespace brivane {

namespace {

/// Popups may begin this long before the last flight has landed.
constexpr float kFlightOverlap = 0.5f;
constexpr float kHopInterval = 0.1f;
constexpr double kPopupInterval = 0.275;

} // namespace

TrackVisualEffects::TrackVisualEffects(Scheduler& scheduler, HomeRequests& home, EventManager& bus,
                                       const UserController& user, const PlayerDataManager& playerData)
    : bus_(bus), user_(user), playerData_(playerData), scope_(scheduler) {
    scope_.Listen(home.QueuePopup, [this](UITypeEvent type) { popups_.push_back(type); });
    // Flights overlap, so the longest one stands for them all: 1.2 s and then 0.8 s leaves 1.2 s.
    scope_.Listen(home.AddConsumableFxDuration,
                  [this](float seconds) { longestFlight_ = std::max(longestFlight_, seconds); });
    scope_.Listen(home.AddItemFx, [this](UITypeEvent type, float seconds) {
        itemsFx_.push_back({type, seconds});
    });
    scope_.Listen(home.RunInturnAnimItems, [this](float delay) { RunInturnAnimItems(delay); });
    scope_.Listen(home.ClearCollectedTargetTrack, [this] { countTargetDict_.clear(); });
}

// These tests are wider than those for showing: UIHomeController::SwitchPopups checks the exact
// level and the stored status when the popup's turn comes.
void TrackVisualEffects::Start() {
    const int level = user_.CurrentLevel();
    if (level <= GameGlobalConfig::GetUnlockLevelOfItemType(GameGlobalConfig::TOOLS_USED_INGAME.back()))
        popups_.push_back(UITypeEvent::UIUnlockBoosterIngame);
    if (level <= GameGlobalConfig::START_BOOSTER_UNLOCK_LEVEL)
        popups_.push_back(UITypeEvent::UIUnlockBoosterPregame);
    if (level <= PopupRate::kLevel || !playerData_.GetStatusShowRatePopup())
        popups_.push_back(UITypeEvent::UIPopupRate);
    RunInturnAnimItems(0);
}

void TrackVisualEffects::RunInturnAnimItems(float delay) {
    if (longestFlight_ == 0 && itemsFx_.empty() && popups_.empty() && countTargetDict_.empty())
        return;
    // The old routine must end first, or two of them would take popups from the same queue.
    Stop();
    playback_ = scope_.Start(IERunAnims(delay));
}

void TrackVisualEffects::Stop() {
    playback_.Stop();
    isOpeningPopups_ = false;
    BlockInput(false);
}

Routine TrackVisualEffects::IERunAnims(float delay) {
    BlockInput(true);
    co_await Seconds(delay);
    // A longest flight of 2 s waits 1.5 s here; one of 0.3 s would give a negative time, which
    // becomes 0.
    co_await Seconds(std::max(longestFlight_ - kFlightOverlap, 0.f));
    co_await HopItems();

    // One at a time: a popup opens only once the last one that a queue opened has closed.
    isOpeningPopups_ = true;
    while (!popups_.empty()) {
        if (IsQueuedPopupOpen()) {
            BlockInput(false);
            co_await Until([this] { return !IsQueuedPopupOpen(); });
            BlockInput(true);
        } else {
            const UITypeEvent popup = popups_.front();
            // Taken off before it is announced, so a Stop during the pause below does not bring it
            // back in the next run.
            popups_.pop_front();
            PopupDue(popup);
        }
        co_await Seconds(kPopupInterval);
    }
    // Must be false before Finishing, whose listener tries the display queue, and that queue holds
    // while IsOpeningPopups is true.
    isOpeningPopups_ = false;

    Finishing();
    BlockInput(false);
    longestFlight_ = 0;
    itemsFx_.clear();
    countTargetDict_.clear();
}

Routine TrackVisualEffects::HopItems() {
    // A copy, because AddItemFx may grow itemsFx_ while this routine is suspended between hops.
    const std::vector<ItemFx> items = itemsFx_;
    float longest = 0;
    for (const ItemFx& item : items) {
        longest = std::max(longest, item.duration);
        const auto icon =
            std::ranges::find(eventItemsAnimation, item.typeEvent, &EventItemAnimationBase::typeEvent);
        if (icon != eventItemsAnimation.end()) {
            (*icon)->AnimateItemJump();
            co_await Seconds(kHopInterval);
        }
    }
    // Three items whose longest duration is 1 s leave 1 - 0.1 * 2 = 0.8 s to wait here.
    co_await Seconds(std::max(longest - kHopInterval * static_cast<float>(std::ssize(items) - 1), 0.f));
}

void TrackVisualEffects::BlockInput(bool block) {
    // Only a change is broadcast, so a Stop with nothing blocked sends no event.
    if (std::exchange(isBlocking_, block) != block)
        bus_.Broadcast(BlockUserInteractionEvent{.block = block}, "IERunAnims");
}

} // namespace brivane
