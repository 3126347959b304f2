#include "engine/Routine.h"

#include <QtGlobal>

namespace brivane {

void Routine::promise_type::unhandled_exception() {
    // One broken sequence should not take the game down, but its callers must not carry on as if it had run.
    try {
        throw;
    } catch (const std::exception& error) {
        qCritical("A routine failed: %s", error.what());
    }
    task->Stop();
}

void Routine::await_suspend(Handle caller) {
    RoutineTask* task = caller.promise().task;
    handle_.promise().task = task;
    handle_.promise().caller = caller;
    task->innermost_ = handle_;
}

void Routine::Destroy() {
    if (const Handle handle = std::exchange(handle_, {}))
        handle.destroy();
}

void Wait::await_suspend(Routine::Handle waiter) {
    waiter.promise().task->wait_ = this;
}

bool Seconds::IsOver(const Frame& frame, const Task&) {
    left_ -= frame.Delta(clock_);
    return left_ <= kTimeEpsilon;
}

bool Until::IsOver(const Frame& frame, const Task& waiter) {
    return condition_() || timeout_.IsOver(frame, waiter);
}

Until operator co_await(const TaskHandle& task) {
    return Until([task] { return !task.IsRunning(); });
}

RoutineTask::RoutineTask(Routine routine) : root_(std::move(routine)), innermost_(root_.handle_) {
    innermost_.promise().task = this;
}

bool RoutineTask::Step(const Frame& frame) {
    if (wait_ && !wait_->IsOver(frame, *this))
        return true;
    wait_ = nullptr;

    // Entering and leaving an awaited routine both come back here, so a stop is noticed at each of them.
    while (innermost_ && !wait_ && IsRunning()) {
        if (innermost_.done())
            innermost_ = innermost_.promise().caller;
        if (innermost_)
            innermost_.resume();
    }
    return static_cast<bool>(innermost_);
}

} // namespace brivane
