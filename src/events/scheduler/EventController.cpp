/*
 * Runs the life cycle that timed events share: open, join, play, end, cool down. The save holds
 * the end time and the joined flag under the event's name, and nearly every decision here compares
 * that end time with the clock. Level results and continues are passed to the derived event's
 * hooks only while the event is active. Popups open either directly or through the home screen's
 * queue, which waits for each one to close.
 */
#include "events/scheduler/EventController.h"

#include "events/scheduler/StartEventPopup.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/requests/HomeRequests.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"
#include "level/flow/GameController.h"

#include <utility>

namespace brivane {

EventController::EventController(const Uses& uses, const EventConfig& config, StartEventPopup& startPopup,
                                 const Button& button)
    : uses_(uses),
      btnOpenEvent_(uses.view, uses.progress.homeMenu, button.name, button.icon,
                    {MenuSide::Right, button.order}),
      eventConfig_(config),
      startPopup_(startPopup),
      scope_(uses.view.scheduler) {}

void EventController::Start() {
    scope_.Listen(btnOpenEvent_.Clicked, [this] { OpenEventPopup(); });
}

void EventController::InitEvent() {
    qCritical("init event");
    isRemoved_ = false;
    PopupEvent().Hide();
}

void EventController::RemoveEvent() {
    isRemoved_ = true;
    PopupEvent().Hide();
    HideEventButton();
}

DateTime EventController::EventEndTime() const {
    return uses_.progress.save.GetEventEndTime(eventConfig_.eventName, eventConfig_.duration);
}

bool EventController::IsEventActive() const {
    // The end moment itself no longer counts as active, which lets CloseEvent end an event by
    // saving the present time.
    return Now() < EventEndTime();
}

bool EventController::IsEventAvailableForOpen() const {
    // The cool-down runs from the end, not from the opening: with a duration of 48 hours and a
    // cooldown of 24, an event opened on Monday noon can open again from Thursday noon.
    return uses_.progress.user.CurrentLevel() >= eventConfig_.unlockLevel &&
           EventEndTime() + eventConfig_.cooldown <= Now();
}

bool EventController::IsEventStarted() const {
    return uses_.progress.save.GetIsPlayerStartEvent(eventConfig_.eventName);
}

void EventController::SetEventStarted(bool started) {
    uses_.progress.save.SetIsPlayerStartEvent(started, eventConfig_.eventName);
}

void EventController::OpenEvent() {
    // Saved before ShowEventButton, which reads the end time back for its countdown.
    uses_.progress.save.SetEventEndTime(Now() + eventConfig_.duration, eventConfig_.eventName);
    // Forgets that the player joined the previous opening, so the invitation comes first again.
    SetEventStarted(false);
    ShowEventButton();
}

bool EventController::StartEvent() {
    if (!CheckStillActive())
        return false;
    // Must precede OpenEventPopup, which would otherwise show the invitation again instead of the
    // event's own popup.
    SetEventStarted(true);
    OpenEventPopup();
    return true;
}

void EventController::CloseEvent() {
    uses_.progress.save.SetEventEndTime(Now(), eventConfig_.eventName);
    // Restarts the countdown on the new end time; the button itself stays until something hides
    // it.
    btnOpenEvent_.SetEventEndTime(uses_.progress.clock, EventEndTime());
}

bool EventController::CheckStillActive() {
    if (IsEventActive())
        return true;
    uses_.message.Show("The event has ended!");
    return false;
}

void EventController::OnProcessLevelResult(const LevelEndResult& resultData) {
    // Cleared by any other result, so that a continue never undoes a loss of an earlier level.
    hasLossToUndo_ = !resultData.isPlayerWin && IsEventActive();
    if (!IsEventActive())
        return;
    if (resultData.isPlayerWin)
        OnPlayerWinLevel();
    else
        OnPlayerLoseLevel();
}

void EventController::OnProcessLevelContinue() {
    // The exchange comes first, so the flag is used up even if the event has ended since, and a
    // second continue undoes nothing.
    if (std::exchange(hasLossToUndo_, false) && IsEventActive())
        OnPlayerContinueLevel();
}

void EventController::OpenEventPopup(std::function<void()> onClose) {
    if (IsEventStarted())
        PopupEvent().ShowThen(std::move(onClose));
    else
        ShowStartEventPopup(std::move(onClose));
}

void EventController::ShowStartEventPopup(std::function<void()> onClose) {
    startPopup_.Invite(
        eventConfig_, EventEndTime(), [this] { return StartEvent() ? &PopupEvent() : nullptr; },
        std::move(onClose));
}

namespace {

/// The home screen's display queue moves on as its popup closes, however it closes.
std::function<void()> MoveQueueOn(HomeRequests& home) {
    return [&home] { home.OnCompleteCurrentHomeDisplayAction(); };
}

} // namespace

void EventController::QueueEventPopup() {
    // The choice between invitation and event popup is made when the turn comes, not when it is
    // queued.
    uses_.home.AddHomeDisplayAction([this] { OpenEventPopup(MoveQueueOn(uses_.home)); });
}

void EventController::QueueStartEventPopup() {
    uses_.home.AddHomeDisplayAction([this] { ShowStartEventPopup(MoveQueueOn(uses_.home)); });
}

void EventController::ShowEventButton() {
    btnOpenEvent_.SetActive(true);
    btnOpenEvent_.SetEventEndTime(uses_.progress.clock, EventEndTime());
}

void EventController::ToggleEventButton(bool shown) {
    if (shown)
        ShowEventButton();
    else
        HideEventButton();
}

int EventController::SavedCount(SaveKey key, int max) const {
    return std::clamp(uses_.progress.save.GetIntValue(key), 0, max);
}

void EventController::SaveCount(SaveKey key, int value) {
    uses_.progress.save.SetIntValue(key, value);
}

} // namespace brivane
