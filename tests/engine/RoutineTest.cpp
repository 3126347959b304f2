/*
 * Runs routines, tweens and physics steps on a hand-driven scheduler and records in notes what
 * finishes and in which order. Step ticks the scheduler at 60 frames a second, so a test need not
 * wait in real time. Tasks end with the Scope that runs them, and a node's tween also with its
 * node.
 */
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Scope.h"
#include "engine/TweenedValue.h"

#include <gmock/gmock.h>

namespace brivane {
namespace {

using testing::ElementsAre;

class Engine : public testing::Test {
protected:
    void Step(double seconds) {
        // Rounding to whole frames makes 59 / 60.0 exactly 59 ticks.
        for (long frames = std::lround(seconds * 60); frames > 0; --frames)
            scheduler.Tick(1.0 / 60);
    }

    // The note is taken by value, since the routine outlives the call and a reference could be
    // left dangling.
    template <class Awaited>
    Routine NoteAfter(Awaited wait, std::string note) {
        co_await wait;
        notes.push_back(note);
    }

    Routine NoteThenClear() {
        co_await Seconds(0.1);
        // This ends the very task that is running; the next line still runs, but the caller
        // waiting on it is not resumed.
        scope.Clear();
        notes.push_back("cleared");
    }

    auto Note(std::string note) {
        return [this, note] { notes.push_back(note); };
    }

    Scheduler scheduler;
    Scope scope{scheduler};
    std::vector<std::string> notes;
};

TEST_F(Engine, TimeScaleZeroStopsOnlyGameTime) {
    int physicsSteps = 0;
    int realPhysicsSteps = 0;
    scope.EachPhysicsStep([&] { ++physicsSteps; });
    scope.EachPhysicsStep([&] { ++realPhysicsSteps; }, Clock::Real);
    scope.Start(NoteAfter(Seconds(1), "game"));
    scope.Start(NoteAfter(RealSeconds(1), "real"));
    scope.Start(NoteAfter(NextFrame(), "frame"));

    scheduler.SetTimeScale(0);
    Step(2);
    EXPECT_THAT(notes, ElementsAre("frame", "real"));

    scheduler.SetTimeScale(1);
    Step(59 / 60.0);
    EXPECT_EQ(notes.size(), 2u);
    Step(1 / 60.0);
    EXPECT_EQ(notes.back(), "game");
    // One game second gives 50 steps, one every 0.02 s. The real clock also ran through the two
    // stopped seconds, so it has 150.
    EXPECT_EQ(physicsSteps, 50);
    EXPECT_EQ(realPhysicsSteps, 150);
}

TEST_F(Engine, NothingOutlivesItsOwner) {
    Signal<> signal;
    auto node = std::make_unique<Node>();
    auto owner = std::make_unique<Scope>(scheduler);
    owner->Start(NoteAfter(NoteAfter(Seconds(1), "inner"), "outer"));
    owner->Play(Tween(1, [](float) {}).OnComplete(Note("tween")));
    owner->Listen(signal, Note("signal"));
    // This one is played by the scope that stays, so it is the node's end that must stop it.
    scope.Play(node->MoveTo({1, 1}, 1).OnComplete(Note("moved")));

    Step(0.5);
    owner.reset();
    node.reset();
    Step(1);
    signal();
    EXPECT_THAT(notes, testing::IsEmpty());
    EXPECT_EQ(scheduler.TaskCount(), 0u);
}

TEST_F(Engine, ARoutineThatClearsItsOwnScopeDoesNotReturnToItsCaller) {
    scope.Start(NoteAfter(NoteThenClear(), "caller"));
    Step(1);
    EXPECT_THAT(notes, ElementsAre("cleared"));
}

TEST_F(Engine, UntilGivesUpAtItsTimeoutAndAHandleCanBeAwaited) {
    const TaskHandle waiting = scope.Start(NoteAfter(Until([] { return false; }, 2), "gave up"));
    scope.Start(NoteAfter(waiting, "after"));
    // A condition that already holds is noticed within Start, before any frame.
    scope.Start(NoteAfter(Until([] { return true; }), "at once"));
    EXPECT_THAT(notes, ElementsAre("at once"));
    Step(2);
    EXPECT_THAT(notes, ElementsAre("at once", "gave up", "after"));
}

TEST_F(Engine, ASequenceStartsEachStepFromWhereTheLastEnded) {
    Node node;
    Tween sequence;
    // At double speed the move ends at 0.5 s and the joined fade at 1 s; then come the callback,
    // half a second of waiting and the last move, from 1.5 to 2 s. At 1.75 s x is 15, halfway from
    // 10 to 20; a start taken when the sequence was built would give 10.
    sequence.Append(node.MoveXTo(10, 1).SetEase(Ease::Linear))
        .Join(node.FadeTo(0, 2).SetEase(Ease::Linear))
        .AppendCallback(Note("faded"))
        .AppendInterval(1)
        .Append(node.MoveXTo(20, 1).SetEase(Ease::Linear))
        .SetSpeed(2);
    scope.Start(NoteAfter(sequence, "done"));

    Step(0.5);
    EXPECT_EQ(node.X(), 10);
    EXPECT_NEAR(node.Opacity(), 0.5, 1e-4);
    Step(1.25);
    EXPECT_NEAR(node.X(), 15, 1e-3);
    EXPECT_THAT(notes, ElementsAre("faded"));
    Step(0.25);
    EXPECT_EQ(node.X(), 20);
    EXPECT_THAT(notes, ElementsAre("faded", "done"));
}

TEST_F(Engine, LoopsRepeatOrSwingBack) {
    Node node;
    // After 1.25 s the yoyo is a quarter of the way back from 4, at 3; the laps stopped at 0.75 s.
    scope.Play(node.MoveYTo(4, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, Loop::Yoyo));
    scope.Play(Tween().AppendInterval(0.25).AppendCallback(Note("lap")).SetLoops(3));
    Step(1.25);
    EXPECT_NEAR(node.Y(), 3, 1e-3);
    EXPECT_EQ(notes.size(), 3u);
}

TEST_F(Engine, PathsEndOnTargetAndJoltsEndAtRest) {
    Random random(1);
    Node through, curved, shaken;
    // Both legs are equally long, so at half time the node is at the corner.
    scope.Play(through.MoveThrough({{5, 9}, {10, 0}}, 1).SetEase(Ease::Linear));
    const TaskHandle curve = scope.Play(curved.MoveAlongBezier({0, 5}, {5, 5}, {5, 0}, 100));
    scope.Play(shaken.ShakePosition({.seconds = 1, .strength = 3}, random));
    scope.Play(shaken.PunchScale({0.5, 0.5}, 1));

    Step(0.5);
    EXPECT_LT(Distance(through.Position(), {5, 9}), 0.01);
    EXPECT_GT(shaken.Position().Length(), 1);
    Step(0.5);
    curve.Complete();
    EXPECT_EQ(through.Position(), Vec2(10, 0));
    EXPECT_EQ(curved.Position(), Vec2(5, 0));
    EXPECT_EQ(shaken.Position(), Vec2());
    EXPECT_EQ(shaken.Scale(), Vec2(1, 1));
}

TEST_F(Engine, AMovingValueCanBeGivenANewEnd) {
    TweenedValue value;
    scope.Play(value.To(100, 1).SetEase(Ease::Linear).OnComplete(Note("first")));
    Step(0.5);
    // The new tween starts from 50 and is halfway to 0 after one second. It replaces the first,
    // whose OnComplete must not run although its own second has passed.
    scope.Play(value.To(0, 2).SetEase(Ease::Linear));
    Step(1);
    EXPECT_NEAR(value.Value(), 25, 1e-3);
    EXPECT_THAT(notes, testing::IsEmpty());
}

} // namespace
} // namespace brivane
