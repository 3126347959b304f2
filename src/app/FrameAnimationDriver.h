#pragma once

#include <QAnimationDriver>

namespace brivane {

/// Moves QML's animations on with the game's frames instead of Qt's own timer. One for the process.
class FrameAnimationDriver final : public QAnimationDriver {
public:
    FrameAnimationDriver() { install(); }

    void Step(double seconds) {
        if (!isRunning())
            return;
        seconds_ += seconds;
        advance();
    }

    qint64 elapsed() const override { return qRound64(seconds_ * 1000); }

protected:
    void start() override {
        seconds_ = 0;
        QAnimationDriver::start();
    }

private:
    double seconds_ = 0;
};

} // namespace brivane
