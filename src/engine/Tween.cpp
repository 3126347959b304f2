/*
 * Plays tweens and nested sequences by seeking to a point in time. `IsOver` adds up the frame's
 * time and calls `Seek`, which takes off the delay, finds the loop and fires the callbacks; `Show`
 * then eases the position, applies it and seeks the steps inside. Only the outermost tween counts
 * elapsed time, so steps follow their parent's position, backwards too. Callbacks can end the
 * player or the target at any point, so life is checked again before each call.
 */
#include "engine/Tween.h"

#include "engine/Vec2.h"

#include <algorithm>
#include <cmath>

namespace brivane {

Tween::Tween(double seconds, std::function<void(float)> apply)
    : apply_(std::move(apply)), ease_(Ease::OutQuad), length_(std::max(seconds, 0.0)) {}

Tween Tween::Float(float from, float to, double seconds, std::function<void(float)> set) {
    return {seconds, [=, set = std::move(set)](float t) { set(Lerp(from, to, t)); }};
}

Tween Tween::Int(int from, int to, double seconds, std::function<void(int)> set) {
    return {seconds, [=, set = std::move(set)](float t) {
                set(static_cast<int>(std::lround(Lerp<double>(from, to, t))));
            }};
}

Tween& Tween::SetEase(const QEasingCurve& ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
    loops_ = count;
    loop_ = loop;
    return *this;
}

Tween& Tween::SetClock(Clock clock) {
    clock_ = clock;
    return *this;
}

Tween& Tween::SetSpeed(double factor) {
    speed_ = factor;
    return *this;
}

Tween& Tween::SetTarget(Lifetime target) {
    target_ = std::move(target);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
    onStart_ = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    onUpdate_ = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    onComplete_ = std::move(action);
    return *this;
}

Tween& Tween::Append(Tween step) {
    // A step of 1 s joined by one of 3 s makes the length 3, so the next append starts at 3.
    lastAppendAt_ = length_;
    return Join(std::move(step));
}

Tween& Tween::Join(Tween step) {
    return Insert(lastAppendAt_, std::move(step));
}

Tween& Tween::Insert(double at, Tween step) {
    // The step's own delay stays on top: a delay of 0.5 inserted at 2 starts at 2.5.
    step.delay_ += at;
    length_ = std::max(length_, step.Duration());
    // Kept in starting order, so that a long frame still plays the steps in turn.
    const auto place = std::ranges::upper_bound(steps_, step.delay_, {}, &Tween::delay_);
    steps_.insert(place, std::move(step));
    return *this;
}

Tween& Tween::AppendInterval(double seconds) {
    lastAppendAt_ = length_;
    length_ += seconds;
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> action) {
    // A tween of no length completes as soon as it is reached, which makes it a bare callback.
    return Append(Tween().OnComplete(std::move(action)));
}

Tween& Tween::InsertCallback(double at, std::function<void()> action) {
    return Insert(at, Tween().OnComplete(std::move(action)));
}

double Tween::Duration() const {
    return loops_ == kForever ? std::numeric_limits<double>::infinity() : delay_ + length_ * loops_;
}

bool Tween::IsOver(const Frame& frame, const Task& player) {
    elapsed_ += frame.Delta(clock_) * speed_;
    Seek(elapsed_, player);
    // A dead target also counts as over, so the task ends without `onComplete_`.
    return !IsAlive(player) || elapsed_ + kTimeEpsilon >= Duration();
}

bool Tween::SkipToEnd(const Task& player) {
    if (!std::isfinite(Duration()))
        return false;
    Seek(Duration(), player);
    return true;
}

bool Tween::IsAlive(const Task& player) const {
    return player.IsRunning() && !(target_ && target_->expired());
}

void Tween::Seek(double time, const Task& player) {
    // A tween never shown stays untouched before its delay. Once shown, it is held at its start
    // instead, so that a parent running backwards can return it there.
    if (!shownTime_ && time + kTimeEpsilon < delay_)
        return;
    const bool atEnd = time + kTimeEpsilon >= Duration();
    time = (atEnd ? Duration() : std::max(time, delay_)) - delay_;
    // Times past the end are all cut to the same value, so a finished step does not complete again
    // each frame.
    if (shownTime_ == time)
        return;

    // Any callback may stop the tween or destroy what it animates.
    const auto call = [&](const std::function<void()>& action) {
        if (action && IsAlive(player))
            action();
    };
    // `Rewind` empties `shownTime_`, so a step's start callback fires again in each restarted
    // loop.
    if (!std::exchange(shownTime_, time))
        call(onStart_);

    const int loop = atEnd ? loops_ - 1 : length_ > 0 ? static_cast<int>(time / length_) : 0;
    const auto isBackwards = [&](int index) { return loop_ == Loop::Yoyo && index % 2 == 1; };
    // Loops passed in one long frame are each shown at their end. With length 2 and 3 loops, a
    // first seek to 5 ends loops 0 and 1, then shows loop 2 at 1. Under `Yoyo`, loop 1 ends at 0.
    for (; shownLoop_ < loop; ++shownLoop_) {
        Show(isBackwards(shownLoop_) ? 0 : length_, player);
        if (loop_ == Loop::Restart)
            std::ranges::for_each(steps_, &Tween::Rewind);
    }
    const double position = atEnd ? length_ : loop > 0 ? time - loop * length_ : time;
    Show(isBackwards(loop) ? length_ - position : position, player);

    call(onUpdate_);
    if (atEnd)
        call(onComplete_);
}

void Tween::Show(double position, const Task& player) {
    // At or past the end progress is exactly 1, whatever the curve gives there. This also avoids
    // dividing by zero for an empty length, and by infinity when a step is endless.
    const bool isPartWay = position < length_ && std::isfinite(length_);
    const double progress = isPartWay ? ease_.valueForProgress(position / length_) : 1;
    if (apply_ && IsAlive(player))
        apply_(static_cast<float>(progress));
    for (Tween& step : steps_)
        if (IsAlive(player))
            step.Seek(isPartWay ? progress * length_ : position, player);
}

void Tween::Rewind() {
    shownTime_.reset();
    shownLoop_ = 0;
    std::ranges::for_each(steps_, &Tween::Rewind);
}

} // namespace brivane
