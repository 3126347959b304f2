/*
 * Wires the events to level results and continues, then reruns the schedule on each return home. A
 * scheduling pass first settles the running events and counts them, then opens waiting ones in the
 * free places, and last lets ended events offer what is left. The list's order decides who gets a
 * free place.
 */
#include "events/scheduler/GameEventsManager.h"

#include "events/scheduler/EventController.h"
#include "framework/config/GameGlobalConfig.h"
#include "framework/requests/HomeRequests.h"
#include "level/flow/GameController.h"

namespace brivane {

GameEventsManager::GameEventsManager(Scheduler& scheduler, HomeRequests& home,
                                     Signal<LevelEndResult>& onLevelEnd, Signal<>& onLevelContinue,
                                     std::vector<EventController*> eventControllers)
    : home_(home),
      onLevelEnd_(onLevelEnd),
      onLevelContinue_(onLevelContinue),
      eventControllers_(std::move(eventControllers)),
      scope_(scheduler) {}

void GameEventsManager::Start() {
    for (EventController* event : eventControllers_) {
        if (!event->IsEnabled())
            continue;
        scope_.Listen(onLevelEnd_, [event](const LevelEndResult& result) {
            // Checked again on each signal, because RemoveEvent can take an event out after it was
            // wired.
            if (event->IsEnabled())
                event->OnProcessLevelResult(result);
        });
        scope_.Listen(onLevelContinue_, [event] {
            if (event->IsEnabled())
                event->OnProcessLevelContinue();
        });
        event->Start();
    }
    scope_.Listen(home_.EnterHome, [this] { CheckEvents(); });
    // Runs once by hand, for the events that are due before the next EnterHome.
    CheckEvents();
}

void GameEventsManager::CheckEvents() {
    const bool hasPlayed = home_.HasPlayedInGame();
    int active = 0;
    for (EventController* event : eventControllers_) {
        if (!event->IsEnabled() || !event->IsEventActive()) {
            // Also clears the button of an event that ended since the last pass.
            event->HideEventButton();
            continue;
        }
        event->ShowEventButton();
        ++active;
        if (hasPlayed)
            event->CheckUpdateEventAfterGame();
    }

    for (EventController* event : eventControllers_) {
        // With a limit of 3 and two events running, only the first available one opens; the rest
        // wait for a later pass.
        if (active >= GameGlobalConfig::MAX_ACTIVE_EVENTS)
            break;
        if (!event->IsEnabled() || !event->IsEventAvailableForOpen())
            continue;
        event->OpenEvent();
        ++active;
        // Only after a level, so that a pass without play opens the event with just its button.
        if (hasPlayed)
            event->QueueStartEventPopup();
    }

    // Has to come after the first loop, which hides the buttons of ended events.
    for (EventController* event : eventControllers_)
        if (event->IsEnabled() && event->IsEventLastTimeAvailable())
            event->OfferLastTime();
}

} // namespace brivane
