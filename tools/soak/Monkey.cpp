/*
 * Drives a running game with random input and keeps a short record for failure messages. Act draws
 * one weighted action, carries it out and then steps the game by a random number of frames;
 * FindWayHome clicks until a press on Play opens the booster popup. Random targets come from a
 * list that Controls builds afresh from the item tree, or from a point in the window. The draws
 * share one seeded generator, so adding or reordering one changes the choices that follow for the
 * same seed.
 */
#include "Monkey.h"

#include "app/GameWindow.h"
#include "engine/EnumName.h"
#include "framework/text/GlobalFunction.h"
#include "framework/ui/Screen.h"
#include "framework/ui/ScreenStack.h"
#include "framework/utils/ListUtils.h"
#include "level/LevelModule.h"
#include "level/flow/GameController.h"
#include "support/ItemTree.h"

#include <QCoreApplication>

namespace brivane {
namespace {

using namespace std::chrono_literals;

enum class Action {
    ClickControl,
    ClickAnywhere,
    DoubleClick,
    Drag,
    Hold,
    Type,
    Wait,
    PlayOn,
    LoseFocus,
    JumpClock,
    Restart
};
// Matched to Action by position, so a new action needs its weight at the same index. The weights
// add up to 1060: ClickControl gets 520 of them, about half, and Restart 4, about one action in
// 265.
constexpr std::array kActionWeights{520, 80, 70, 150, 20, 20, 120, 60, 8, 8, 4};

// Awkward input on purpose: markup, blanks only, the largest 32-bit signed integer, and non-ASCII
// text with a QString::arg place marker.
const std::array<QString, 5> kTexts{"abcde", "<b>hi</b>", "  ", "2147483647", "żółć 猫 🍬, %1"};
// The negative entries turn the clock back.
constexpr std::array<std::chrono::minutes, 7> kJumps{16min, 7h, 25h, 8 * 24h, 90 * 24h, -3h, -40 * 24h};
const QStringList kWaysOut{"close", "cancel", "next", "giveUp", "quit", "continue", "tab1"};

/// The name of the item, or of the nearest one around it that has one.
QString NameOf(const QQuickItem* item) {
    // Stops at the root, so the result is empty when nothing on the way up has a name.
    while (item->objectName().isEmpty() && item->parentItem())
        item = item->parentItem();
    return item->objectName();
}

} // namespace

void Monkey::Act() {
    const Action action{GlobalFunction::GetRandomWeightedIndex(kActionWeights, random_)};
    Note(QString::fromStdString(EnumName(action)));
    switch (action) {
    case Action::ClickControl:
        game_.ClickAt(AnyControl());
        break;
    case Action::ClickAnywhere:
        game_.ClickAt(AnyPoint());
        break;
    case Action::DoubleClick: {
        // Drawn once, because a second AnyControl could pick another control.
        const QPoint point = AnyControl();
        game_.ClickAt(point);
        game_.ClickAt(point);
        break;
    }
    case Action::Drag: {
        const QPoint from = AnyPoint();
        game_.Drag(from, AnyPoint(), random_.Range(0.02f, 0.2f));
        break;
    }
    case Action::Hold:
        game_.Press(AnyControl());
        game_.Step(random_.Range(0.2f, 1.5f));
        // The release point is drawn separately, so a press can end away from the control it began
        // on.
        game_.Release(AnyPoint());
        break;
    case Action::Type:
        game_.Type(ListUtils::GetRandomItem(kTexts, random_));
        game_.PressKey(Qt::Key_Return);
        break;
    case Action::Wait:
        game_.Step(random_.Range(0.1f, 1.6f));
        break;
    case Action::PlayOn:
        PlayOn();
        break;
    case Action::LoseFocus:
        SetFocus(false);
        game_.Step(0.1);
        // Focus comes back within the same action, so the next one does not start without it.
        SetFocus(true);
        break;
    case Action::JumpClock:
        game_.clock.Advance(ListUtils::GetRandomItem(kJumps, random_));
        break;
    case Action::Restart:
        game_.Restart();
        break;
    }
    game_.Step(random_.Range(0, 8) * GameHarness::kFrame);
}

bool Monkey::FindWayHome() {
    constexpr int kPatience = 3000;
    for (int attempt = 0; attempt < kPatience; ++attempt) {
        if (PressPlay())
            return true;
        std::vector<Control> exits = Controls();
        // Controls gives an unnamed mouse area the name of its nearest named ancestor, so one
        // inside an item called "close" counts as an exit.
        std::erase_if(exits, [](const Control& control) { return !kWaysOut.contains(control.name); });
        // Not always, since two ways out can lead into each other.
        if (!exits.empty() && random_.Range(0, 4) > 0) {
            const Control exit = ListUtils::GetRandomItem(exits, random_);
            Note("leave by " + exit.name);
            game_.ClickAt(exit.point);
        } else {
            // Also the way on when no known exit is in view.
            game_.ClickAt(random_.Range(0, 2) == 0 ? AnyControl() : AnyPoint());
        }
        game_.Step(0.3);
    }
    return false;
}

std::string Monkey::Story() const {
    QStringList screens;
    for (const Screen* screen : game_.GetServices().screens.Active())
        screens.append(screen->ViewName());
    return ("After: " + story_.join(", ") + "\nOpen: " + screens.join(", ")).toStdString();
}

std::vector<Monkey::Control> Monkey::Controls() {
    std::vector<Control> controls;
    QQuickItem* stage = game_.Find({});
    const QRect window({}, game_.windowSize);
    AnyVisible(stage, [&](QQuickItem* item) {
        // Returning false carries the walk on to the next item.
        if (!item->isEnabled() || !(item->inherits("QQuickMouseArea") || item->inherits("QQuickTextInput")))
            return false;
        const QPoint centre = item->mapToScene(item->boundingRect().center()).toPoint();
        // An item centred outside the window is not listed, but it can still end the walk below.
        if (window.contains(centre))
            controls.push_back({NameOf(item), centre});
        // An item as large as the stage ends the search, since what lies beneath it would not get
        // the press.
        return item->width() >= stage->width() && item->height() >= stage->height();
    });
    return controls;
}

QPoint Monkey::AnyPoint() {
    const int x = random_.Range(1, game_.windowSize.width());
    return {x, random_.Range(1, game_.windowSize.height())};
}

QPoint Monkey::AnyControl() {
    const std::vector<Control> controls = Controls();
    if (controls.empty())
        return AnyPoint();
    const Control& control = ListUtils::GetRandomItem(controls, random_);
    Note('[' + control.name + ']');
    return control.point;
}

// Moves towards a level if none has started, otherwise makes up to four drops and now and then
// wins outright.
void Monkey::PlayOn() {
    // Left to pure chance, a level would hardly ever be entered, let alone won.
    GameController& level = *game_.GetGame().Level().game;
    if (!level.IsLevelStarted()) {
        // The order matters: the step after the first click gives the popup time to show its own
        // Play button before that is looked for.
        for (const char* play : {"ScreenHomeController/play", "SelectBoosterPopup/play"})
            if (game_.IsShown(play)) {
                game_.ClickAt(game_.CentreOf(play));
                game_.Step(0.3);
            }
        return;
    }
    for (int drop = 0; drop < 4 && !level.IsLevelOver(); ++drop) {
        // Only the x is random; in a window 800 high each click lands at y = 400.
        game_.ClickAt({AnyPoint().x(), game_.windowSize.height() / 2});
        game_.Step(0.7);
    }
    // The state is checked again because the last drop may have ended the level.
    if (random_.Range(0, 5) == 0 && level.IsLevelStarted() && !level.IsLevelOver() && !IsCovered())
        level.WinLevel();
}

bool Monkey::IsCovered() const {
    return std::ranges::any_of(game_.GetServices().screens.Active(),
                               [](const Screen* screen) { return screen->GetLayer() == Layer::Popup; });
}

bool Monkey::PressPlay() {
    if (IsCovered() || !game_.IsShown("ScreenHomeController/play"))
        return false;
    const QPoint play = game_.CentreOf("ScreenHomeController/play");
    // Play can be shown while its centre lies outside the window, where a pointer could not reach
    // it.
    if (!QRect({}, game_.windowSize).contains(play))
        return false;
    game_.ClickAt(play);
    // A click alone proves nothing: the popup must have opened and time must run at normal speed.
    // On success the popup stays open, and the next action starts from there.
    return game_.IsOpen("SelectBoosterPopup") && game_.GetServices().scheduler.TimeScale() == 1;
}

void Monkey::SetFocus(bool hasFocus) {
    QFocusEvent event(hasFocus ? QEvent::FocusIn : QEvent::FocusOut);
    QCoreApplication::sendEvent(&game_.Window(), &event);
}

void Monkey::Note(const QString& action) {
    // Counts entries, not actions: a ClickControl that finds a control adds two, the action and
    // the bracketed name.
    constexpr int kRemembered = 40;
    story_.append(action);
    if (story_.size() > kRemembered)
        story_.removeFirst();
}

} // namespace brivane
