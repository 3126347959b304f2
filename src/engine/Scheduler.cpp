/*
 * Turns real seconds into a `Frame` for both clocks and hands it to the tasks present when the
 * tick began, then drops those that have ended.
 */
#include "engine/Scheduler.h"

namespace brivane {

namespace {

// Time short of a whole step stays in the backlog: from empty, 0.05 s gives 2 steps and leaves
// 0.01 for the next frame.
int TakeSteps(double& backlog, double seconds) {
    backlog += seconds;
    const int steps = static_cast<int>((backlog + kTimeEpsilon) / Scheduler::kPhysicsStep);
    backlog -= steps * Scheduler::kPhysicsStep;
    return steps;
}

} // namespace

void Scheduler::Tick(double realSeconds) {
    const double gameSeconds = realSeconds * timeScale_;
    const int physicsSteps = TakeSteps(physicsBacklog_, gameSeconds);
    const int realPhysicsSteps = TakeSteps(realPhysicsBacklog_, realSeconds);

    frame_ = {gameSeconds, realSeconds, physicsSteps, realPhysicsSteps};
    gameTime_ += gameSeconds;
    realTime_ += realSeconds;
    ++frameCount_;

    // By index, because a task may add more.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i)
        tasks_[i]->Advance(frame_);
    std::erase_if(tasks_, [](const auto& task) { return !task->IsRunning(); });
}

// The size is read anew each round, so tasks added during the stopping are stopped too.
void Scheduler::StopAll() {
    for (std::size_t i = 0; i < tasks_.size(); ++i)
        tasks_[i]->Stop();
}

} // namespace brivane
