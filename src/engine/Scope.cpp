/*
 * Wraps routines, tweens and plain callbacks in tasks, and ties their life to a scope. Timers are
 * small routines, while per-frame work repeats until stopped. Each task passes through `Own`,
 * which gives the scheduler the shared pointer and keeps only a weak handle here. Subscriptions
 * hang on the `alive_` token instead, so `Clear` has to deal with both.
 */
#include "engine/Scope.h"

#include "engine/Scheduler.h"

namespace brivane {
namespace {

class RepeatingTask final : public Task {
public:
    using Body = std::function<void(const Frame&, const Task&)>;

    explicit RepeatingTask(Body body) : body_(std::move(body)) {}

private:
    bool Step(const Frame& frame) override {
        body_(frame, *this);
        return true;
    }
    void Release() override { body_ = {}; }

    Body body_;
};

class TweenTask final : public Task {
public:
    explicit TweenTask(Tween tween) : tween_(std::move(tween)) {}

private:
    bool Step(const Frame& frame) override { return !tween_.IsOver(frame, *this); }
    // Negated because a task reports whether more is left: an endless tween cannot skip, so it
    // plays on.
    bool SkipToEnd() override { return !tween_.SkipToEnd(*this); }
    void Release() override { tween_ = {}; }

    Tween tween_;
};

Routine CallAfter(double seconds, std::function<void()> action, Clock clock) {
    co_await Seconds(seconds, clock);
    action();
}

Routine CallEvery(double seconds, std::function<void()> action, Clock clock) {
    for (;;) {
        co_await Seconds(seconds, clock);
        action();
    }
}

} // namespace

TaskHandle Scope::Start(Routine routine) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine));
    TaskHandle handle = Own(task);
    // The empty frame carries no time; it only brings the routine to its first wait.
    task->Advance({});
    return handle;
}

TaskHandle Scope::Play(Tween tween) {
    return Own(std::make_shared<TweenTask>(std::move(tween)));
}

TaskHandle Scope::After(double seconds, std::function<void()> action, Clock clock) {
    return Start(CallAfter(seconds, std::move(action), clock));
}

TaskHandle Scope::Every(double seconds, std::function<void()> action, Clock clock) {
    return Start(CallEvery(seconds, std::move(action), clock));
}

TaskHandle Scope::EachFrame(std::function<void(const Frame&)> action) {
    return Own(std::make_shared<RepeatingTask>(
        [action = std::move(action)](const Frame& frame, const Task&) { action(frame); }));
}

TaskHandle Scope::EachPhysicsStep(std::function<void()> action, Clock clock) {
    return Own(std::make_shared<RepeatingTask>(
        [action = std::move(action), clock](const Frame& frame, const Task& task) {
            // The action may stop this task, and the steps left in the frame are then dropped.
            for (int step = 0; step < frame.PhysicsSteps(clock) && task.IsRunning(); ++step)
                action();
        }));
}

void Scope::Clear() {
    // Replacing the token expires the old lifetimes first, so no listener is called while the
    // tasks stop.
    alive_ = std::make_shared<char>();
    // The list is taken out beforehand, so a task started during the stopping joins the new list
    // and survives.
    for (const TaskHandle& task : std::exchange(tasks_, {}))
        task.Stop();
}

TaskHandle Scope::Own(std::shared_ptr<Task> task) {
    // Ended handles are swept only when the vector is full, which keeps it from growing without a
    // sweep on every start.
    if (tasks_.size() == tasks_.capacity())
        std::erase_if(tasks_, [](const TaskHandle& handle) { return !handle.IsRunning(); });
    tasks_.emplace_back(task);
    scheduler_.Add(std::move(task));
    return tasks_.back();
}

} // namespace brivane
