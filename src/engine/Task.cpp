/*
 * Guards a task's life: every step or skip goes through `Enter`, which refuses ended tasks and
 * nested calls, and `Release` waits until the body has returned.
 */
#include "engine/Task.h"

namespace brivane {

template <class Body>
void Task::Enter(Body body) {
    if (!running_ || entered_)
        return;
    entered_ = true;
    const bool more = body();
    entered_ = false;
    // The body may have called `Stop`, so its result must not set `running_` back to true.
    running_ = running_ && more;
    if (!running_)
        Release();
}

void Task::Advance(const Frame& frame) {
    Enter([&] { return Step(frame); });
}

void Task::Complete() {
    Enter([&] { return SkipToEnd(); });
}

void Task::Stop() {
    if (!running_)
        return;
    running_ = false;
    // While the body runs, `Enter` does the release, since the body may still be using what would
    // be freed.
    if (!entered_)
        Release();
}

bool TaskHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && task->IsRunning();
}

void TaskHandle::Stop() const {
    if (const auto task = task_.lock())
        task->Stop();
}

void TaskHandle::Complete() const {
    if (const auto task = task_.lock())
        task->Complete();
}

} // namespace brivane
