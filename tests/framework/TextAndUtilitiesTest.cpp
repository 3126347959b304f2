/*
 * Pins down the small helpers that other code builds on: number and time texts, dates, weighted
 * draws, matrices, commands, pools, the event bus and the fitting of the stage. They are called
 * directly, without launching a game. Pools and the bus need only a Scheduler, and the bus a Scope
 * for its listeners as well.
 */
#include "framework/bus/EventManager.h"
#include "framework/pools/Pool.h"
#include "framework/text/GlobalFunction.h"
#include "framework/text/Helper.h"
#include "framework/text/RichText.h"
#include "framework/text/StringFormatCls.h"
#include "framework/ui/ScreenFit.h"
#include "framework/utils/CommandStack.h"
#include "framework/utils/MatrixHelper.h"
#include "support/GameTest.h"

namespace brivane {
namespace {

using namespace std::chrono_literals;

TEST(Text, NumbersAndSpans) {
    using namespace GlobalFunction;
    using namespace StringFormatCls;
    // The formatters differ on purpose of these cases and cannot be swapped: NumberFormat leaves
    // 99'950 at 99.9K, while DamageNumberFormat takes 1999 up to 2.0K, and Helper::FormatNumber
    // still counts 1'234'567 in thousands. Shorten counts UTF-16 units, of which the strawberry
    // takes two; where the limit of 3 would split it, as in "ab🍓", it is dropped whole.
    const std::pair<QString, const char*> cases[] = {
        {NumberFormat(9999), "9999"},
        {NumberFormat(10'000), "10K"},
        {NumberFormat(99'950), "99.9K"},
        {NumberFormat(1'500'000), "1.5M"},
        {DamageNumberFormat(-5), "-5"},
        {DamageNumberFormat(1050), "1K"},
        {DamageNumberFormat(1500), "1.5K"},
        {DamageNumberFormat(1999), "2.0K"},
        {Helper::FormatNumber(9999), "9999"},
        {Helper::FormatNumber(1'234'567), "1234.6K"},
        {Helper::FormatNumber(12'345'678), "12.3M"},
        {ToReadableString(24h), "1d"},
        {ToReadableString(27h), "1d03h"},
        {ToReadableString(9h + 5min), "09h05m"},
        {ToReadableString(2min), "02m00s"},
        {ToReadableString(5s), "05s"},
        {ToReadableString(-1min), "0s"},
        {ToReadableString2(5h), "05:"},
        {ToReadableString2(5min + 7s), "05:07"},
        {GetTimeCoolDown(5h + 7min + 9s), "05:07:09"},
        {GetTimeCoolDown(53h), "2d 5h"},
        {GetTimeAgo(25h), "1 days ago"},
        {GetTimeAgo(61s), "1 minutes ago"},
        {TimeFormatMS2(65), "1m05s"},
        {TimeFormatMS2(0), ""},
        {ToFormatHourMinuteString(26h + 5min), "26h5m"},
        {ReplaceStringWithIcon("Use #bow~ now"), "Use <sprite name=\"ingame_tut_bow\"> now"},
        {ToStyledText("<i>a</i> <color=#FF0000>b</color>", 1),
         "&lt;i&gt;a&lt;/i&gt; <font color=\"#FF0000\">b</font>"},
        {Helper::Shorten("abc", 3), "abc"},
        {Helper::Shorten("abcd", 3), "abc"},
        {Helper::Shorten("ab🍓", 3), "ab"},
        {Helper::Shorten("a🍓b", 3), "a🍓"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Utilities, TheNextWeekdayIsNeverToday) {
    // This date is itself a Monday, so asking for Monday gives a full week later and Sunday six
    // days. The time of day is kept.
    const DateTime monday = std::chrono::local_days{std::chrono::year{2026} / 1 / 5} + 9h;
    EXPECT_EQ(GlobalFunction::GetNextWeekday(monday, std::chrono::Monday), monday + 7 * 24h);
    EXPECT_EQ(GlobalFunction::GetNextWeekday(monday, std::chrono::Sunday), monday + 6 * 24h);
}

TEST(Utilities, AWeightedDrawFollowsItsWeights) {
    Random random(3);
    std::array<int, 3> drawn{};
    for (int i = 0; i < 4000; ++i)
        ++drawn[GlobalFunction::GetRandomWeightedIndex(std::array{1, 0, 3}, random)];
    // A weight of 1 out of 4 should win about 1000 of 4000 draws. The fixed seed makes the result
    // repeatable, and a weight of 0 must never win.
    EXPECT_NEAR(drawn[0], 1000, 100);
    EXPECT_EQ(drawn[1], 0);
}

TEST(Utilities, ShapesMatchWhereverTheyLieAndHoweverTheyAreTurned) {
    using namespace MatrixHelper;
    Matrix<int> square{{1, 2}, {3, 4}};
    // The turn is clockwise: the left column, read upwards, becomes the top row.
    Rotate90Degrees(square);
    EXPECT_EQ(square, (Matrix<int>{{3, 1}, {4, 2}}));

    Matrix<int> corner{{1, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    // Turned once, the corner has 1 1 1 above 1 0 0 in the top rows. The target holds the same
    // shape one row lower, so its place does not matter. The T-shape below matches at no angle.
    EXPECT_EQ(CalculateAngle(corner, {{0, 0, 0}, {1, 1, 1}, {1, 0, 0}}), 90);
    EXPECT_EQ(CalculateAngle(corner, {{0, 0, 0}, {1, 1, 1}, {0, 1, 0}}), std::nullopt);
}

TEST(Utilities, ACommandRunsUntilItIsDoneAndCanBeUndone) {
    struct CountToTwo final : ICommand {
        // Done on the second call, so the third update must leave the count at 2.
        void Execute() override { IsDone = ++count == 2; }
        void Undo() override { count = 0; }
        int count = 0;
    };
    CommandStack stack;
    const auto command = std::make_shared<CountToTwo>();
    stack.PushCommand(command);
    for (int i = 0; i < 3; ++i)
        stack.ManualUpdate();
    EXPECT_EQ(command->count, 2);
    stack.UndoLastCommand();
    EXPECT_EQ(command->count, 0);
}

TEST(Pools, ReuseInTheirOwnOrderAndTakeANodeBackOnce) {
    Scheduler scheduler;
    // The second node is handed back twice, yet only two may lie idle; otherwise one node could be
    // spawned for two users. The last spawn tells the order: ObjectPool does not begin with the
    // node returned first, SimplePool does.
    const auto reusesFirstReturned = [](auto&& pool) {
        Node& first = pool.Spawn();
        Node& second = pool.Spawn();
        for (Node* node : {&first, &second, &second})
            pool.Despawn(*node);
        EXPECT_EQ(pool.IdleCount(), 2);
        return &pool.Spawn() == &first;
    };
    EXPECT_FALSE(reusesFirstReturned(ObjectPool<Node>(scheduler)));
    EXPECT_TRUE(reusesFirstReturned(SimplePool<Node>(scheduler)));
}

TEST(EventBus, DeliversOnceToAMethodAndChangesCountFromTheNextBroadcast) {
    struct Listener {
        void Hear(const SoundSettingChangeEvent&) { ++heard; }
        int heard = 0;
    } listener;
    Scheduler scheduler;
    EventManager bus(scheduler);
    Scope scope(scheduler);
    // Added first, so the removal happens before Hear gets its turn in the same broadcast. Hear is
    // still called that once, and no longer from the next broadcast on.
    bus.AddListener<SoundSettingChangeEvent>(
        scope, [&](const auto&) { bus.RemoveListener(&listener, &Listener::Hear); });
    bus.AddListener(scope, &listener, &Listener::Hear);
    // The same method added twice must still be called once, or the count would be 2.
    bus.AddListener(scope, &listener, &Listener::Hear);

    bus.Broadcast(RunCoinTextAnimationHomeEvent{}, "Test");
    bus.Broadcast(SoundSettingChangeEvent{}, "Test");
    bus.Broadcast(SoundSettingChangeEvent{}, "Test");
    EXPECT_EQ(listener.heard, 1);
}

TEST(ScreenFitting, TallScreensFitTheWidthAndWideOnesTheHeight) {
    // A width of 360 is scaled by 3 to 1080, which makes the height 2400. For 768 by 1024 the
    // height leads: 1920 / 1024 is 1.875, and 768 becomes 1440.
    EXPECT_EQ(ScreenFit::PlaceStage({0, 0, 360, 800}).size, QSizeF(1080, 2400));
    EXPECT_EQ(ScreenFit::PlaceStage({0, 0, 768, 1024}).size, QSizeF(1440, 1920));
    // At half scale a stage 1440 wide takes 720 of the 1920, so (1920 - 720) / 2 = 600 is left on
    // either side.
    EXPECT_EQ(ScreenFit::PlaceStage({0, 0, 1920, 960}).topLeft, QPointF(600, 0));
    // With bottomY off, the area runs on to the screen's lower edge, 45 + 1955 = 2000, although
    // the rectangle given ends at 1900.
    EXPECT_EQ(ScreenFit::SafeArea({0, 80, 1000, 1820}, {1000, 2000}, {.bottomY = false}),
              QRectF(0, 45, 1000, 1955));
}

} // namespace
} // namespace brivane
