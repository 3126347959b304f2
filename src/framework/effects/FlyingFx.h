#pragma once

#include "engine/Scope.h"
#include "engine/Vec2.h"
#include "framework/Services.h"

#include <QString>

namespace brivane {

/// Something that flies across the stage to the counter it feeds, drawn with `VFXController`'s sprites.
class FlyingFx {
public:
    explicit FlyingFx(Services& services) : services_(services), scope_(services.scheduler) {}
    virtual ~FlyingFx() = default;

    /// How long others should wait for it.
    virtual double LifeTime() const = 0;
    virtual double TotalLifeTime() const { return LifeTime(); }
    /// `attractCallback`, which may be empty, runs on arrival.
    virtual void Play(Vec2 start, Vec2 target, std::function<void()> attractCallback) = 0;

protected:
    Services& services_;
    Scope scope_;
};

} // namespace brivane
