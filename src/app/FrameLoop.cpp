#include "app/FrameLoop.h"

#include "app/Game.h"
#include "app/GameWindow.h"
#include "framework/scenes/SystemController.h"

namespace brivane {

namespace {

constexpr double kFramePeriod = 1.0 / SystemController::kTargetFrameRate;
/// Enough to keep timers and the connection going while nobody is looking.
constexpr double kHiddenFramePeriod = 0.1;
/// After a stall the game carries on from where it was instead of leaping ahead.
constexpr double kLongestFrame = 1.0 / 3;

} // namespace

FrameLoop::FrameLoop(Game& game, GameWindow& window) : game_(game), window_(window) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { RunFrame(); });
    clock_.start();
    timer_.start(0);
}

void FrameLoop::RunFrame() {
    const double now = Now();
    const double delta = std::min(now - std::exchange(lastFrame_, now), kLongestFrame);
    const bool isSeen = window_.isExposed();
    game_.Tick(delta);
    if (isSeen)
        animations_.Step(delta);

    nextFrame_ = std::max(nextFrame_ + (isSeen ? kFramePeriod : kHiddenFramePeriod), now);
    timer_.start(std::max(qRound((nextFrame_ - Now()) * 1000), 0));
}

} // namespace brivane
