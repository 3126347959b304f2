#pragma once

#include "engine/Scope.h"
#include "engine/TweenedValue.h"

namespace brivane {

/// The slow swing of the model while nobody is building it.
class BuildingFeatureRotateStatue {
public:
    explicit BuildingFeatureRotateStatue(Scheduler& scheduler) : motion_(scheduler) {}

    /// Off turns the model back to rest.
    void SetEnbaleRotate(bool value);

    /// In degrees from rest.
    TweenedValue& Angle() { return angle_; }

private:
    void Swing(double seconds);

    TweenedValue angle_;
    float direction_ = 1;
    Scope motion_;
};

} // namespace brivane
