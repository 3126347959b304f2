#pragma once

#include "engine/Scope.h"

namespace brivane {

class EventController;
class PotionCraftEventController;
struct LevelEndResult;
struct Services;

/// Opens the live events as their cool-downs run out, never more than three at once.
class GameEventsManager {
public:
    /// Earlier events open first. Each hears every level result, and each continue that follows a failure.
    GameEventsManager(Services& services, Signal<LevelEndResult>& onLevelEnd, Signal<>& onLevelContinue,
                      std::vector<EventController*> eventControllers,
                      PotionCraftEventController& potionCraft);

    void Start();
    void CheckEvents();

private:
    Services& services_;
    Signal<LevelEndResult>& onLevelEnd_;
    Signal<>& onLevelContinue_;
    std::vector<EventController*> eventControllers_;
    PotionCraftEventController& potionCraft_;
    Scope scope_;
};

} // namespace brivane
