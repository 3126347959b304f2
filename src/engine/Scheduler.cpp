#include "engine/Scheduler.h"

namespace brivane {

void Scheduler::Tick(double realSeconds) {
    const double gameSeconds = realSeconds * timeScale_;
    physicsBacklog_ += gameSeconds;
    const int physicsSteps = static_cast<int>((physicsBacklog_ + kTimeEpsilon) / kPhysicsStep);
    physicsBacklog_ -= physicsSteps * kPhysicsStep;

    frame_ = {gameSeconds, realSeconds, physicsSteps};
    gameTime_ += gameSeconds;
    realTime_ += realSeconds;
    ++frameCount_;

    // By index, because a task may add more.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i)
        tasks_[i]->Advance(frame_);
    std::erase_if(tasks_, [](const auto& task) { return !task->IsRunning(); });
}

void Scheduler::StopAll() {
    for (std::size_t i = 0; i < tasks_.size(); ++i)
        tasks_[i]->Stop();
}

} // namespace brivane
