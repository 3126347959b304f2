#pragma once

#include "app/Game.h"
#include "framework/Services.h"
#include "platform/storage/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/ManualWallClock.h"

#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>

namespace brivane {

class GameWindow;

/// Runs the real game on a temporary folder and a manual clock, and plays it through its window.
///
/// Items are found by a path of object names, each somewhere inside the one before: "UISetting/close".
/// A screen's view is named after its type. Only visible items count, the topmost first.
class GameHarness {
public:
    static constexpr double kFrame = 1.0 / 60;

    GameHarness();
    ~GameHarness();

    /// Starts the game and, unless `waitForLoading` is off, steps until the loading screen has gone.
    void Launch(bool waitForLoading = true);
    /// As a returning player, who lands on the home screen.
    void LaunchAtLevel(int level);
    void Quit();
    /// As if the process died between two frames: what they committed stays, and nothing hears of a quit.
    void Kill();
    void Restart();

    bool IsRunning() const { return game_ != nullptr; }
    Game& GetGame() { return *game_; }
    Services& GetServices() { return game_->GetServices(); }
    /// Also while the game is not running, to prepare or inspect a save.
    KeyValueStore& Save();

    void StepFrame();
    void Step(double seconds);
    /// Returns whether the condition came true within `limit` seconds.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limit = 30);
    [[nodiscard]] bool StepUntilShown(const QString& path, double limit = 30);

    /// Whether a screen is active, which needs no window.
    bool IsOpen(const QString& viewName);
    QQuickItem* Find(const QString& path);
    bool IsShown(const QString& path) { return Find(path) != nullptr; }
    /// Every visible text inside an item, or in the whole window.
    QStringList Texts(const QString& path = {});
    bool ShowsText(const QString& text, const QString& path = {}) { return Texts(path).contains(text); }

    // Real mouse and key events, in window pixels: whatever covers an item gets them instead. Each runs a
    // frame.
    QPoint CentreOf(const QString& path);
    void Click(const QString& path) { ClickAt(CentreOf(path)); }
    void ClickAt(QPoint point);
    void Press(QPoint point);
    void MoveTo(QPoint point);
    void Release(QPoint point);
    void Drag(QPoint from, QPoint to, double seconds = 0.2);
    void Type(const QString& text);
    void PressKey(Qt::Key key);

    GameWindow& Window() { return *window_; }
    QImage Grab();

    // Set these before launching.
    GameOptions options;
    bool hasWindow = true;
    QSize windowSize{540, 960};

    ManualWallClock clock;
    LogCapture log;

private:
    void LayOut();

    QTemporaryDir folder_;
    std::unique_ptr<KeyValueStore> offlineSave_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<GameWindow> window_;
};

} // namespace brivane
