#pragma once

#include "engine/Task.h"

#include <cstdint>
#include <vector>

namespace brivane {

/// The game's only source of passing time. Work is given to it through a `Scope`.
class Scheduler {
public:
    static constexpr double kPhysicsStep = 0.02;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    ~Scheduler() { StopAll(); }

    /// Runs one frame. Tasks advance in the order they were started; new ones wait for the next frame.
    void Tick(double realSeconds);
    void Add(std::shared_ptr<Task> task) { tasks_.push_back(std::move(task)); }
    void StopAll();

    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale; }

    double GameTime() const { return gameTime_; }
    double RealTime() const { return realTime_; }
    double DeltaTime(Clock clock = Clock::Game) const { return frame_.Delta(clock); }
    std::int64_t FrameCount() const { return frameCount_; }
    std::size_t TaskCount() const { return tasks_.size(); }

private:
    std::vector<std::shared_ptr<Task>> tasks_;
    Frame frame_;
    double timeScale_ = 1;
    double gameTime_ = 0;
    double realTime_ = 0;
    double physicsBacklog_ = 0;
    double realPhysicsBacklog_ = 0;
    std::int64_t frameCount_ = 0;
};

} // namespace brivane
