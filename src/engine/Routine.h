#pragma once

#include "engine/Task.h"

#include <coroutine>
#include <functional>
#include <limits>
#include <utility>

namespace brivane {

class RoutineTask;

/// A timed sequence, written as a coroutine and run by `Scope::Start` or awaited from another routine.
/// It may await `Seconds`, `RealSeconds`, `NextFrame`, `NextPhysicsStep`, `Until`, a `Tween`, a `TaskHandle`
/// or a `Routine`.
///
/// Take parameters by value, and write routines as functions rather than capturing lambdas, whose captures
/// die at the first wait. g++ 12 mishandles braced lists and lambdas that own something (a string, a
/// `std::function`) inside a `co_await` expression: name those in a local first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        Handle caller;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() { Destroy(); }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() const {}

private:
    friend class RoutineTask;

    explicit Routine(Handle handle) : handle_(handle) {}
    void Destroy();

    Handle handle_;
};

/// Base of everything a routine waits for. It is asked once a frame, starting with the next one.
class Wait {
public:
    virtual ~Wait() = default;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiter);
    void await_resume() const {}

    virtual bool IsOver(const Frame& frame, const Task& waiter) = 0;
};

class Seconds : public Wait {
public:
    explicit Seconds(double seconds, Clock clock = Clock::Game) : left_(seconds), clock_(clock) {}
    bool IsOver(const Frame& frame, const Task&) override;

private:
    double left_;
    Clock clock_;
};

class RealSeconds final : public Seconds {
public:
    explicit RealSeconds(double seconds) : Seconds(seconds, Clock::Real) {}
};

class NextFrame final : public Wait {
public:
    bool IsOver(const Frame&, const Task&) override { return true; }
};

class NextPhysicsStep final : public Wait {
public:
    bool IsOver(const Frame& frame, const Task&) override { return frame.physicsSteps > 0; }
};

/// Waits for a condition, for at most `timeout` seconds of game time. Does not wait when it already holds.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition, double timeout = std::numeric_limits<double>::infinity())
        : condition_(std::move(condition)), timeout_(timeout) {}

    bool await_ready() const { return condition_(); }
    bool IsOver(const Frame& frame, const Task& waiter) override;

private:
    std::function<bool()> condition_;
    Seconds timeout_;
};

/// Waits until a task that was started elsewhere has ended or been stopped.
Until operator co_await(const TaskHandle& task);

/// Runs a routine, and those it awaits, on the scheduler.
class RoutineTask final : public Task {
public:
    explicit RoutineTask(Routine routine);

private:
    friend class Routine;
    friend class Wait;

    bool Step(const Frame& frame) override;
    void Release() override { root_.Destroy(); }

    Routine root_;
    Routine::Handle innermost_;
    Wait* wait_ = nullptr;
};

} // namespace brivane
