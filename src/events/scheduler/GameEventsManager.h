#pragma once

#include "engine/Scope.h"

namespace brivane {

class EventController;
class Scheduler;
struct HomeRequests;
struct LevelEndResult;

/// Opens the live events as their cool-downs run out, never more than three at once.
class GameEventsManager {
public:
    /// Earlier events open first. Each hears every level result, and each continue that follows a failure.
    GameEventsManager(Scheduler& scheduler, HomeRequests& home, Signal<LevelEndResult>& onLevelEnd,
                      Signal<>& onLevelContinue, std::vector<EventController*> eventControllers);

    void Start();
    void CheckEvents();

private:
    HomeRequests& home_;
    Signal<LevelEndResult>& onLevelEnd_;
    Signal<>& onLevelContinue_;
    std::vector<EventController*> eventControllers_;
    Scope scope_;
};

} // namespace brivane
