#pragma once

#include "engine/Routine.h"
#include "engine/Signal.h"

#include <QEasingCurve>

#include <optional>
#include <vector>

namespace brivane {

using Ease = QEasingCurve::Type;

enum class Loop { Restart, Yoyo };

/// A change over time, or a sequence of them. A tween is only a description until it is given to
/// `Scope::Play`, awaited, or added to a sequence.
class Tween final : public Wait {
public:
    static constexpr int kForever = -1;

    /// An empty sequence.
    Tween() = default;
    /// Calls `apply` with the eased progress every frame. The easing is out-quad until set.
    Tween(double seconds, std::function<void(float)> apply);

    static Tween Float(float from, float to, double seconds, std::function<void(float)> set);
    static Tween Int(int from, int to, double seconds, std::function<void(int)> set);

    Tween& SetEase(const QEasingCurve& ease);
    Tween& SetDelay(double seconds);
    Tween& SetLoops(int count, Loop loop = Loop::Restart);
    /// The clock and the speed count only on the outermost tween.
    Tween& SetClock(Clock clock);
    Tween& SetSpeed(double factor);
    /// The tween dies, without completing, when `target` expires.
    Tween& SetTarget(Lifetime target);
    Tween& OnStart(std::function<void()> action);
    Tween& OnUpdate(std::function<void()> action);
    Tween& OnComplete(std::function<void()> action);

    Tween& Append(Tween step);
    /// Starts together with the step appended last.
    Tween& Join(Tween step);
    Tween& Insert(double at, Tween step);
    Tween& AppendInterval(double seconds);
    Tween& AppendCallback(std::function<void()> action);
    Tween& InsertCallback(double at, std::function<void()> action);

    /// With the delay and every loop.
    double Duration() const;

    bool IsOver(const Frame& frame, const Task& player) override;
    /// Returns false for an endless tween, which has no end to skip to.
    bool SkipToEnd(const Task& player);

private:
    bool IsAlive(const Task& player) const;
    void Seek(double time, const Task& player);
    void Show(double position, const Task& player);
    void Rewind();

    std::function<void(float)> apply_;
    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    std::vector<Tween> steps_;
    std::optional<Lifetime> target_;
    QEasingCurve ease_;
    Clock clock_ = Clock::Game;
    Loop loop_ = Loop::Restart;
    int loops_ = 1;
    double length_ = 0;
    double delay_ = 0;
    double speed_ = 1;
    double lastAppendAt_ = 0;

    double elapsed_ = 0;
    std::optional<double> shownTime_;
    int shownLoop_ = 0;
};

/// Lets a routine await a chain of setters, which yields a reference.
inline Tween operator co_await(const Tween& tween) {
    return tween;
}

} // namespace brivane
