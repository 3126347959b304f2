#pragma once

namespace brivane {

class BoardCamera;
class InGameFxController;
class PropLayer;
class Scope;
struct Services;

/// The bottom of the level: what every animation plays on, and which reaches nothing else in it.
struct LevelStage {
    Services& services;
    /// The level being played: its routines and tweens end with it.
    Scope& scope;
    BoardCamera& camera;
    InGameFxController& fx;
    PropLayer& props;
};

} // namespace brivane
