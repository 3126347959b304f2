#pragma once

#include "engine/Query.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/Tween.h"

namespace brivane {

class Scheduler;

/// Owns routines, tweens, timers and subscriptions: they all end when it is cleared or destroyed.
class Scope {
public:
    explicit Scope(Scheduler& scheduler) : scheduler_(scheduler) {}
    Scope(const Scope&) = delete;
    ~Scope() { Clear(); }

    /// Runs the routine up to its first wait at once.
    TaskHandle Start(Routine routine);
    TaskHandle Play(Tween tween);
    TaskHandle After(double seconds, std::function<void()> action, Clock clock = Clock::Game);
    /// The first call comes after one period.
    TaskHandle Every(double seconds, std::function<void()> action, Clock clock = Clock::Game);
    TaskHandle NextFrame(std::function<void()> action) { return After(0, std::move(action)); }
    TaskHandle EachFrame(std::function<void(const Frame&)> action);
    TaskHandle EachPhysicsStep(std::function<void()> action, Clock clock = Clock::Game);

    template <class... Args, class Handler>
    void Listen(Signal<Args...>& signal, Handler handler) {
        signal.Connect(GetLifetime(), std::move(handler));
    }

    template <class... Types, class Handler>
    void Answer(Query<Types...>& query, Handler handler) {
        query.Answer(GetLifetime(), std::move(handler));
    }

    /// Ends everything begun so far. The scope can be used again.
    void Clear();
    Lifetime GetLifetime() const { return alive_; }

private:
    TaskHandle Own(std::shared_ptr<Task> task);

    Scheduler& scheduler_;
    std::vector<TaskHandle> tasks_;
    std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

} // namespace brivane
