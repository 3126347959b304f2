#pragma once

#include <memory>

namespace brivane {

enum class Clock {
    Game, ///< Follows the time scale, so it stops in a pause or under an advertisement.
    Real,
};

/// Absorbs rounding, so that sixty frames of 1/60 s make a whole second.
inline constexpr double kTimeEpsilon = 1e-6;

/// What one frame brought.
struct Frame {
    double gameDelta = 0;
    double realDelta = 0;
    int physicsSteps = 0;
    /// Steps of the same length on the real clock, which go on while game time stands still.
    int realPhysicsSteps = 0;

    double Delta(Clock clock) const { return clock == Clock::Game ? gameDelta : realDelta; }
    int PhysicsSteps(Clock clock) const { return clock == Clock::Game ? physicsSteps : realPhysicsSteps; }
};

/// Something the scheduler advances once a frame until it ends or is stopped.
class Task {
public:
    virtual ~Task() = default;

    void Advance(const Frame& frame);
    /// Safe from inside the task itself: what it holds is released once it has returned.
    void Stop();
    /// Jumps a tween to its end; other tasks ignore it.
    void Complete();
    bool IsRunning() const { return running_; }

protected:
    /// Returns whether there is more to do.
    virtual bool Step(const Frame& frame) = 0;
    virtual bool SkipToEnd() { return true; }
    virtual void Release() {}

private:
    template <class Body>
    void Enter(Body body);

    bool running_ = true;
    bool entered_ = false;
};

/// Refers to a running routine, tween or timer without keeping it alive.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    void Stop() const;
    void Complete() const;

private:
    std::weak_ptr<Task> task_;
};

} // namespace brivane
