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
    bool IsSwinging() const { return isSwinging_; }
    /// It holds still where it is while nobody can see it.
    void SetSeen(bool isSeen) { isSeen_ = isSeen; }

    /// In degrees from rest.
    TweenedValue& Angle() { return angle_; }

private:
    void Swing(double seconds);

    TweenedValue angle_;
    float direction_ = 1;
    bool isSwinging_ = false;
    bool isSeen_ = true;
    Scope motion_;
};

} // namespace brivane
