#pragma once

#include "engine/Scope.h"
#include "engine/Vec2.h"

#include <QString>

namespace brivane {

class Random;
class SoundController;
class VFXController;

/// Something that flies across the stage to the counter it feeds, drawn with `VFXController`'s sprites.
class FlyingFx {
public:
    /// What a flight draws and sounds with.
    struct Uses {
        Scheduler& scheduler;
        VFXController& vfx;
        /// Decoration's stream: a flight decides nothing.
        Random& random;
        SoundController& sound;
    };

    explicit FlyingFx(const Uses& uses) : uses_(uses), scope_(uses.scheduler) {}
    virtual ~FlyingFx() = default;

    /// How long others should wait for it.
    virtual double LifeTime() const = 0;
    virtual double TotalLifeTime() const { return LifeTime(); }
    /// `attractCallback`, which may be empty, runs on arrival.
    virtual void Play(Vec2 start, Vec2 target, std::function<void()> attractCallback) = 0;

protected:
    Uses uses_;
    Scope scope_;
};

} // namespace brivane
