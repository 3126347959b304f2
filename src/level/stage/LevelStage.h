#pragma once

#include "framework/ui/ViewServices.h"

namespace brivane {

class BoardCamera;
class InGameFxController;
class PropLayer;
class Random;
class Scope;

/// The bottom of the level: what every animation plays on, and which reaches nothing else in it.
struct LevelStage {
    /// What the level's view models are built on; its scheduler and sound serve the animations too.
    ViewServices view;
    /// Chance that a rule depends on: the blocks dealt, shuffles, dice.
    Random& random;
    /// Chance that decides nothing: shakes, sparkles, waits.
    Random& decorationRandom;
    /// The level being played: its routines and tweens end with it.
    Scope& scope;
    BoardCamera& camera;
    InGameFxController& fx;
    PropLayer& props;
};

} // namespace brivane
