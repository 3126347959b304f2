#pragma once

#include "engine/Scope.h"
#include "framework/requests/HomeRequests.h"

#include <deque>

namespace brivane {

class EventItemAnimationBase;
class EventManager;
class PlayerDataManager;
class Scheduler;
class UserController;

enum class TargetType { None, Block, Candy, Ice, Bush };

/// Collects what wants the home screen while the player is away, and plays it back with input blocked:
/// reward flights, hopping icons, then popups.
class TrackVisualEffects {
public:
    /// Collects what `home` asks for; input is blocked and released on `bus`.
    TrackVisualEffects(Scheduler& scheduler, HomeRequests& home, EventManager& bus,
                       const UserController& user, const PlayerDataManager& playerData);

    /// Plays back whatever a player of this level may still be owed.
    void Start();
    /// Starts over when a playback is running; does nothing when nothing has been collected.
    void RunInturnAnimItems(float delay);
    /// Keeps what has not been shown for the next playback.
    void Stop();
    /// From the first popup to the last; the display queue waits meanwhile.
    bool IsOpeningPopups() const { return isOpeningPopups_; }

    void AddTargetToCollectTrack(TargetType type) { ++countTargetDict_[type]; }

    std::vector<EventItemAnimationBase*> eventItemsAnimation;
    Signal<UITypeEvent> PopupDue;
    /// Whether a popup that a queue opened is still open: the next popup waits for it, with input free.
    Query<bool> IsQueuedPopupOpen;
    /// Every popup has opened, and input is about to be released.
    Signal<> Finishing;

private:
    struct ItemFx {
        UITypeEvent typeEvent;
        float duration;
    };

    Routine IERunAnims(float delay);
    Routine HopItems();
    void BlockInput(bool block);

    EventManager& bus_;
    const UserController& user_;
    const PlayerDataManager& playerData_;
    float longestFlight_ = 0;
    std::vector<ItemFx> itemsFx_;
    std::deque<UITypeEvent> popups_;
    std::map<TargetType, int> countTargetDict_;
    bool isBlocking_ = false;
    bool isOpeningPopups_ = false;
    TaskHandle playback_;
    Scope scope_;
};

} // namespace brivane
