#pragma once

#include "app/FrameAnimationDriver.h"

#include <QElapsedTimer>
#include <QTimer>

namespace brivane {

class Game;
class GameWindow;

/// Gives the game its frames in real time. It keeps the pace itself, as not every display has a vertical
/// sync.
class FrameLoop {
public:
    FrameLoop(Game& game, GameWindow& window);

private:
    void RunFrame();
    double Now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

    Game& game_;
    GameWindow& window_;
    FrameAnimationDriver animations_;
    QElapsedTimer clock_;
    QTimer timer_;
    double lastFrame_ = 0;
    double nextFrame_ = 0;
};

} // namespace brivane
