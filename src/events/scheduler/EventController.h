#pragma once

#include "events/scheduler/EventConfig.h"
#include "events/scheduler/EventMenuButton.h"
#include "framework/save/SaveKey.h"
#include "framework/ui/ProgressServices.h"

namespace brivane {

class EventPopup;
class NotificationPopup;
class SaveLoadGameData;
class StartEventPopup;
class UserController;
struct HomeRequests;
struct LevelEndResult;

/// Base of the timed live events: opened by the scheduler, joined by the player, ended by the clock.
/// Events read their state from the save at every use, so no copy of it can go stale across openings.
class EventController {
public:
    struct Button {
        QString name;
        QString icon;
        int order = 0;
    };

    /// What every event uses.
    struct Uses {
        ViewServices view;
        ProgressServices progress;
        HomeRequests& home;
        NotificationPopup& message;
    };

    EventController(const Uses& uses, const EventConfig& config, StartEventPopup& startPopup,
                    const Button& button);
    virtual ~EventController() = default;

    virtual void Start();

    /// Sets the event up at run time, popup shut; the next scheduling pass brings its button back.
    void InitEvent();
    /// Takes the event off the screen and out of the schedule. Its saved state stays.
    void RemoveEvent();

    bool IsEnabled() const { return eventConfig_.enabled && !isRemoved_; }
    DateTime EventEndTime() const;
    bool IsEventActive() const;
    bool IsEventAvailableForOpen() const;
    /// Whether the player has joined this opening.
    bool IsEventStarted() const;

    virtual void OpenEvent();
    /// False, after telling the player, when the event is over.
    virtual bool StartEvent();
    void CloseEvent();

    virtual void OnProcessLevelResult(const LevelEndResult& resultData);
    /// A continue bought after a failure: undoes what that failure did here, if this event heard it.
    void OnProcessLevelContinue();
    virtual void OnPlayerWinLevel() = 0;
    virtual void OnPlayerLoseLevel() = 0;
    /// Undoes the last lost level.
    virtual void OnPlayerContinueLevel() = 0;
    /// Queues a popup when the level just played has changed something worth showing.
    virtual void CheckUpdateEventAfterGame() {}
    /// Whether the scheduling pass shows the ended event's button once more, for what is left to do in it.
    virtual bool IsEventLastTimeAvailable() const { return false; }
    /// That one more showing.
    virtual void OfferLastTime() {}

    virtual EventPopup& PopupEvent() = 0;
    /// `onClose` runs as the popup that opens closes.
    void OpenEventPopup(std::function<void()> onClose = {});
    virtual void ShowStartEventPopup(std::function<void()> onClose);
    void QueueEventPopup();
    void QueueStartEventPopup();

    void ShowEventButton();
    void HideEventButton() { btnOpenEvent_.SetActive(false); }

protected:
    void SetEventStarted(bool started);
    /// Tells the player when the event is over.
    bool CheckStillActive();
    void ToggleEventButton(bool shown);

    DateTime Now() const { return uses_.progress.clock.Now(); }
    /// Held to 0 … `max`, whatever the save says.
    int SavedCount(SaveKey key, int max = INT_MAX) const;
    void SaveCount(SaveKey key, int value);

    const Uses uses_;
    EventMenuButton btnOpenEvent_;

private:
    const EventConfig& eventConfig_;
    StartEventPopup& startPopup_;
    bool isRemoved_ = false;
    /// The last level result was a loss that this event applied, and nothing has undone it yet.
    bool hasLossToUndo_ = false;
    Scope scope_;
};

} // namespace brivane
