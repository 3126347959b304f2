/*
 * Starts, steps and ends a game, and feeds it mouse and key events. Time moves only through
 * StepFrame, which advances the clock, the game, its packets, the animations and Qt's events by
 * one frame; the longer waits and the input methods are built on it. Lookups by path first lay out
 * the stage, so they see current positions. The save is reached through the running game or,
 * between runs, through a store of the harness that Launch commits and closes.
 */
#include "support/GameHarness.h"

#include "app/FrameAnimationDriver.h"
#include "app/GameWindow.h"
#include "framework/scenes/SceneController.h"
#include "framework/ui/ScreenStack.h"
#include "platform/Platform.h"
#include "support/ItemTree.h"
#include "support/TestServer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace brivane {

namespace {

/// Mouse events carry this much time each, so that flicks have a speed.
constexpr int kFrameMilliseconds = 16;

FrameAnimationDriver& Animations() {
    // Never destroyed: it would outlive the application that it is installed in.
    static auto* driver = new FrameAnimationDriver;
    return *driver;
}

// Backtracks: for "UISetting/close", an item named UISetting without a visible "close" inside does
// not end the search, which goes on to other items of that name. An empty path gives the item
// itself.
QQuickItem* FindIn(QQuickItem* item, const QStringList& names) {
    if (names.isEmpty())
        return item;
    QQuickItem* found = nullptr;
    AnyVisible(item, [&](QQuickItem* child) {
        return child->objectName() == names.first() && (found = FindIn(child, names.mid(1)));
    });
    return found;
}

// Polishing an item can create, move or delete children, so it comes before them, and the guarded
// pointers skip those deleted on the way. The second pass lets the item react to sizes that its
// children have just changed.
void Polish(QQuickItem* item) {
    item->ensurePolished();
    for (const QPointer<QQuickItem> child : item->childItems())
        if (child && child->isVisible())
            Polish(child);
    item->ensurePolished();
}

} // namespace

GameHarness::GameHarness() {
    options.dataDir = folder_.path();
    Animations();
}

GameHarness::~GameHarness() {
    Quit();
}

void GameHarness::Launch(bool waitForLoading) {
    // Taking the pointer out leaves the member empty, and the store is destroyed at the end of
    // this block, before the game opens the folder.
    if (const auto save = std::exchange(offlineSave_, {})) {
        EXPECT_FALSE(save->Commit());
    }
    // As the system's would, each start draws identities of its own, yet a test goes the same way each time.
    static std::uint64_t starts = 0;
    // The seed goes into a copy, so the options that the test has set stay as they were.
    GameOptions launched = options;
    launched.identitySeed = ++starts;
    game_ = std::make_unique<Game>(launched, clock);
    if (hasWindow) {
        // Never shown: it takes events and can be grabbed, but spends no time drawing frames.
        window_ = std::make_unique<GameWindow>(GetServices());
        window_->resize(windowSize);
        window_->create();
        // A window that is not shown gets no focus from the system, so it is told here that it has
        // it.
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(window_.get(), &focus);
    }
    if (!waitForLoading)
        return;
    EXPECT_TRUE(StepUntil([this] { return !GetServices().scenes.IsLoading(); }));
    // Home ignores clicks until it has opened the popups it owes.
    if (hasWindow) {
        EXPECT_TRUE(StepUntil([this] { return !IsOpen("BlockUserInteraction"); }));
    }
}

void GameHarness::LaunchAtLevel(int level) {
    Save().SetInt("FirstTimePlayGame", 1);
    Save().SetInt("CURRENT_LEVEL", level);
    Launch();
}

// Does nothing when no game runs, so the destructor can call it after a test has already quit or
// killed the game. The window goes before the game, whose services it was built on.
void GameHarness::Quit() {
    if (game_) {
        EXPECT_TRUE(game_->Quit());
    }
    window_.reset();
    game_.reset();
}

// Leaves out Game::Quit, though the destructors still run.
void GameHarness::Kill() {
    window_.reset();
    game_.reset();
}

void GameHarness::Restart() {
    Quit();
    Launch();
}

// Do not keep the reference across a launch, a quit or a kill, since the store behind it changes.
KeyValueStore& GameHarness::Save() {
    if (game_)
        return GetGame().GetPlatform().store;
    if (!offlineSave_)
        offlineSave_ = std::make_unique<KeyValueStore>(options.dataDir + "/save.db");
    return *offlineSave_;
}

void GameHarness::StepFrame() {
    // One sixtieth of a second in whole nanoseconds, to keep the wall clock in step with kFrame.
    clock.Advance(std::chrono::nanoseconds{16'666'667});
    game_->Tick(kFrame);
    ExchangePackets(*game_, options);
    Animations().Step(kFrame);
    QCoreApplication::processEvents();
    // Outside an event loop, processEvents leaves objects waiting in deleteLater alone, so they
    // are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GameHarness::Step(double seconds) {
    // Rounds to whole frames: 0.6 seconds run 36, and less than half a frame runs none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames)
        StepFrame();
}

bool GameHarness::StepUntil(const std::function<bool()>& condition, double limit) {
    // The condition is checked before the first frame and once more after the last, so a limit of
    // 0 still tests it once.
    for (long frames = std::lround(limit / kFrame); !condition(); --frames) {
        if (frames <= 0)
            return false;
        StepFrame();
    }
    return true;
}

bool GameHarness::StepUntilShown(const QString& path, double limit) {
    return StepUntil([&] { return IsShown(path); }, limit);
}

bool GameHarness::IsOpen(const QString& viewName) {
    return GetServices().screens.FindActive(viewName) != nullptr;
}

QQuickItem* GameHarness::Find(const QString& path) {
    LayOut();
    return FindIn(window_->Stage(), path.split('/', Qt::SkipEmptyParts));
}

QStringList GameHarness::Texts(const QString& path) {
    QStringList texts;
    if (QQuickItem* root = Find(path)) {
        // Whatever has a font counts as text, and its markup is preferred over the plain text.
        // Returning false keeps the walk going through the whole tree.
        const auto collect = [&](QQuickItem* item) {
            if (item->property("font").isValid())
                texts.append(
                    item->property(item->property("markup").isValid() ? "markup" : "text").toString());
            return false;
        };
        // AnyVisible visits what lies under the root but not the root itself.
        collect(root);
        AnyVisible(root, collect);
    }
    texts.removeAll(QString());
    return texts;
}

QPoint GameHarness::CentreOf(const QString& path) {
    const QQuickItem* item = Find(path);
    // Throwing ends the test with the missing name, where a made-up point would click something
    // else.
    if (!item)
        throw std::runtime_error("Nothing visible is named " + path.toStdString());
    return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
}

void GameHarness::ClickAt(QPoint point) {
    Press(point);
    Release(point);
}

void GameHarness::Press(QPoint point) {
    LayOut();
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, point, kFrameMilliseconds);
    StepFrame();
}

void GameHarness::MoveTo(QPoint point) {
    QTest::mouseMove(window_.get(), point, kFrameMilliseconds);
    StepFrame();
}

void GameHarness::Release(QPoint point) {
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, point, kFrameMilliseconds);
    StepFrame();
}

void GameHarness::Drag(QPoint from, QPoint to, double seconds) {
    Press(from);
    // At least one move is sent, however short the drag. The default 0.2 seconds give 12 moves,
    // and the last one lands exactly on the end point.
    const long moves = std::max(std::lround(seconds / kFrame), 1L);
    for (long move = 1; move <= moves; ++move)
        MoveTo(from + (to - from) * (static_cast<double>(move) / static_cast<double>(moves)));
    Release(to);
}

void GameHarness::Type(const QString& text) {
    // Whole code points are sent, so a character that takes two UTF-16 units arrives as one key
    // and not as two halves.
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, window_.get(), Qt::Key_unknown, QString::fromUcs4(&character, 1),
                            {});
    StepFrame();
}

void GameHarness::PressKey(Qt::Key key) {
    QTest::keyClick(window_.get(), key);
    StepFrame();
}

QImage GameHarness::Grab() {
    LayOut();
    return window_->grabWindow();
}

void GameHarness::LayOut() {
    Polish(window_->Stage());
}

} // namespace brivane
