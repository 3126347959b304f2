/*
 * Checks that decoration moves while it can be seen and stands still while it is covered or
 * scrolled away. Show() lays a QML view over the stage, and the tests compare rotations before and
 * after stepping the game's time. Where a dimmer is used, it is shown after the view it covers,
 * because both get the same z and the later sibling lies on top. The steps before a measurement
 * let animations start or settle.
 */
#include "app/GameWindow.h"
#include "framework/user/UserController.h"
#include "support/GameTest.h"

#include <QQmlComponent>
#include <QQmlContext>

namespace brivane {
namespace {

/// Two spinners, one on the beat of slow decoration and one on its own animation, each of which should stand
/// still while nobody can see it.
constexpr char kSpinners[] = R"(
    property alias slow: slow
    property alias fast: fast

    Item {
        id: slow

        width: 10
        height: 10
        rotation: clock.time * 100

        AmbientTime { id: clock }
    }
    Item {
        id: fast

        width: 10
        height: 10

        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: 3600
            loops: Animation.Infinite
            Sight.pauses: true
        }
    }
)";

// Goes before each snippet given to Show(), which therefore starts at its root object.
constexpr char kImports[] = R"(
import QtQuick
import Brivane.Framework
import Brivane.Native.Framework
)";

class Seeing : public GameTest {
protected:
    Seeing() { LaunchAtLevel(5); }

    /// A view of its own on top of the stage, as a screen's would be.
    QQuickItem* Show(const QByteArray& qml) {
        auto* component = new QQmlComponent(&Window().Engine(), &Window());
        // The URL only serves as the base for relative names and in error messages; the text
        // itself comes from the bytes given.
        component->setData(kImports + qml, QUrl("qrc:/tests/View.qml"));
        auto* view = qobject_cast<QQuickItem*>(component->create(Window().Engine().rootContext()));
        EXPECT_TRUE(view) << qPrintable(component->errorString());
        // The window owns the view as an object, while the stage is its parent in the scene. Being
        // drawn depends on the second, being deleted with the window on the first.
        view->setParent(&Window());
        view->setParentItem(Window().Stage());
        view->setZ(100);
        // The size is copied once and not bound, so a test may set another afterwards, as the list
        // test does.
        view->setSize(Window().Stage()->size());
        return view;
    }

    // Reaches the inner item through a property alias on the root, since ids are not visible from
    // C++. A name without such an alias gives null.
    static QQuickItem* Part(QQuickItem* spinners, const char* name) {
        return spinners->property(name).value<QQuickItem*>();
    }

    /// How far each spinner turns over a second, in degrees.
    static std::pair<double, double> Turns(GameHarness& game, QQuickItem* spinners) {
        // Both angles are taken before the step, so they are measured over the same second.
        const double slow = Part(spinners, "slow")->rotation();
        const double fast = Part(spinners, "fast")->rotation();
        game.Step(1);
        return {Turn(slow, Part(spinners, "slow")->rotation()),
                Turn(fast, Part(spinners, "fast")->rotation())};
    }

    // Takes the wrap at 360 into account: from 350 to 90 gives 460, and so 100. A full turn reads
    // as 0, so what is measured must stay below one.
    static double Turn(double from, double to) { return std::fmod(to - from + 720, 360); }
};

TEST_F(Seeing, DecorationUnderADimmerStandsStillAndGoesOnFromWhereItWas) {
    QQuickItem* spinners = Show(QByteArray("Item {") + kSpinners + "}");
    QQuickItem* dimmer = Show("Dimmer { visible: false }");
    Step(0.5);
    const auto [slow, fast] = Turns(*this, spinners);
    // The fast spinner makes 360 degrees in 3600 ms, which is 100 a second. The slow one moves in
    // beats, so a second may catch it up to a beat off, hence the wider margin.
    EXPECT_NEAR(slow, 100, 9);
    EXPECT_NEAR(fast, 100, 2);

    dimmer->setVisible(true);
    const double stoppedAt = Part(spinners, "fast")->rotation();
    // Exact equality is meant: not even one frame may slip through once the dimmer is up.
    EXPECT_EQ(Turns(*this, spinners), std::pair(0.0, 0.0));

    dimmer->setVisible(false);
    EXPECT_NEAR(Turns(*this, spinners).first, 100, 9);
    // Less the frame or two that a resumed animation takes to catch up.
    EXPECT_NEAR(Turn(stoppedAt, Part(spinners, "fast")->rotation()), 100, 5);

    // A dimmer in a view beneath covers nothing above it.
    dimmer->stackBefore(spinners);
    // Visible again, so that only the stacking differs from the case above where the spinners
    // stood still.
    dimmer->setVisible(true);
    EXPECT_NEAR(Turns(*this, spinners).second, 100, 2);
}

TEST_F(Seeing, SlowDecorationInALevelMovesEveryFrameAndStillStandsStillUnseen) {
    QQuickItem* spinner = Show(R"(Item {
        rotation: clock.time * 100

        AmbientTime { id: clock; everyFrame: true }
    })");
    QQuickItem* dimmer = Show("Dimmer { visible: false }");
    Step(0.5);
    // A single frame, much shorter than a beat.
    const double before = spinner->rotation();
    Step(1.0 / 60);
    // One frame at 100 degrees a second is about 1.67. The margin of 0.5 is small enough that a
    // clock still waiting for its beat, at 0, would fail.
    EXPECT_NEAR(Turn(before, spinner->rotation()), 100.0 / 60, 0.5);

    dimmer->setVisible(true);
    // Lets the change take hold before the angle is read, so that a last frame of movement is not
    // counted.
    Step(0.1);
    const double stoppedAt = spinner->rotation();
    Step(1);
    EXPECT_EQ(spinner->rotation(), stoppedAt);
}

TEST_F(Seeing, DecorationStandsStillWhileItsRowIsScrolledOutOfView) {
    auto* list = Show(QByteArray("ListView { model: 3; delegate: Item { width: 100; height: 100;") +
                      kSpinners + "} }");
    // The view is exactly one row high, so the first row fills it and the second lies wholly
    // outside.
    list->setSize({100, 100});
    // A ListView places its rows while polishing, so itemAt() could find nothing before this.
    list->ensurePolished();
    Step(0.5);
    const auto row = [list](qreal y) {
        QQuickItem* found = nullptr;
        // itemAt() takes content coordinates, so y = 150 names the second row even while it is out
        // of view.
        QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(qreal, 50),
                                  Q_ARG(qreal, y));
        return found;
    };
    QQuickItem* first = row(50);
    QQuickItem* second = row(150);
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(Turns(*this, first).second, 100, 2);
    EXPECT_EQ(Turns(*this, second), std::pair(0.0, 0.0));

    // Scrolls by exactly one row, which swaps the seen row and the unseen one.
    list->setProperty("contentY", 100);
    list->ensurePolished();
    EXPECT_EQ(Turns(*this, first), std::pair(0.0, 0.0));
    EXPECT_NEAR(Turns(*this, second).first, 100, 9);
}

TEST_F(Seeing, ThePremiumFrameRestsUnderAPopupAndFlapsOnHome) {
    GetServices().user.SetBorderId(7);
    Restart();
    Step(0.5);
    QQuickItem* wing = Find("ScreenHomeController/wing");
    ASSERT_TRUE(wing);
    // The wings turn for two seconds of every four to five.
    const auto flaps = [this, wing] {
        // Sixty tenths make six seconds, longer than the longest round of five, so a moving wing
        // cannot be missed by looking only during its rest.
        std::set<qreal> angles;
        for (int tenth = 0; tenth < 60; ++tenth) {
            Step(0.1);
            angles.insert(wing->rotation());
        }
        return angles.size() > 1;
    };
    EXPECT_TRUE(flaps());
    Click("ScreenHomeController/settings");
    Step(0.5);
    EXPECT_FALSE(flaps());
    Click("UISetting/close");
    Step(0.5);
    EXPECT_TRUE(flaps());
}

TEST_F(Seeing, AnimationsOfComponentsOfTheirOwnAndWobblesMoveWhileSeenAndStandStillUnderADimmer) {
    // The root of a component of its own has no parent yet as its properties are set.
    QQuickItem* item = Show(R"(Item {
        component Spin: NumberAnimation { to: 360; duration: 3600; loops: Animation.Infinite; Sight.pauses: true }

        property alias spinning: spinning
        property alias breathing: breathing
        property alias shaking: shaking

        Item { id: spinning; width: 10; height: 10; Spin on rotation {} }
        Item { id: breathing; width: 10; height: 10; Breathe on scale { to: 2; period: 4000 } }
        Item { id: shaking; width: 10; height: 10; rotation: wobble.rotation; Wobble { id: wobble; rest: 0 } }
    })");
    QQuickItem* dimmer = Show("Dimmer { visible: false }");
    // Ten steps of 0.03 s give the spinner about 30 degrees, so more than one distinct value means
    // movement. The tuple keeps the three apart, so a failure shows which one misbehaved.
    const auto moves = [this, item] {
        std::set<qreal> spins;
        std::set<qreal> breaths;
        std::set<qreal> shakes;
        for (int step = 0; step < 10; ++step) {
            Step(0.03);
            spins.insert(Part(item, "spinning")->rotation());
            breaths.insert(Part(item, "breathing")->scale());
            shakes.insert(Part(item, "shaking")->rotation());
        }
        return std::tuple(spins.size() > 1, breaths.size() > 1, shakes.size() > 1);
    };
    EXPECT_EQ(moves(), std::tuple(true, true, true));
    dimmer->setVisible(true);
    Step(0.1);
    EXPECT_EQ(moves(), std::tuple(false, false, false));
    dimmer->setVisible(false);
    Step(0.1);
    EXPECT_EQ(moves(), std::tuple(true, true, true));
}

TEST_F(Seeing, WobblesOfTheSameRestShakeTogetherHoweverLateOneStarts) {
    QQuickItem* item = Show(R"(Item {
        property alias early: early
        property alias late: late
        property alias lateWobble: lateWobble

        Item { id: early; width: 10; height: 10; rotation: earlyWobble.rotation; Wobble { id: earlyWobble; rest: 300 } }
        Item {
            id: late
            width: 10
            height: 10
            rotation: lateWobble.rotation
            Wobble { id: lateWobble; rest: 300; running: false }
        }
    })");
    Step(0.37);
    EXPECT_EQ(Part(item, "late")->rotation(), 0);
    // Started 0.37 s after the other, so a wobble that counted from its own start would be out of
    // step.
    item->property("lateWobble").value<QObject*>()->setProperty("running", true);
    std::set<qreal> shakes;
    for (int step = 0; step < 40; ++step) {
        Step(0.02);
        shakes.insert(Part(item, "late")->rotation());
        EXPECT_EQ(Part(item, "late")->rotation(), Part(item, "early")->rotation());
    }
    // Rules out that the two agreed merely by standing still together.
    EXPECT_GT(shakes.size(), 4U);
}

} // namespace
} // namespace brivane
