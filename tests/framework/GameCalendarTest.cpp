#include "framework/save/GameCalendar.h"
#include "engine/Scheduler.h"
#include "framework/AppEvents.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/text/TimeUtils.h"
#include "platform/credentials/ICredentialStore.h"
#include "platform/storage/KeyValueStore.h"
#include "support/ManualWallClock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brivane {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

class NoCredentials final : public ICredentialStore {
public:
    std::optional<QString> Read(const QString&) override { return std::nullopt; }
    bool Write(const QString&, const QString&) override { return false; }
};

/// The calendar on a save of its own, restarted as the game is.
class Calendar : public testing::Test {
protected:
    Calendar() { Start(); }

    void Start() {
        calendar.reset();
        save.emplace(store, credentials, *calendar);
        calendar.emplace(scheduler, device, *save, app);
    }

    /// The game runs on for this long, and the device's clock with it.
    void Run(TimeSpan span) {
        device.Advance(span);
        scheduler.Tick(std::chrono::duration<double>(span).count());
    }

    DateTime Now() const { return calendar->Now(); }

    QTemporaryDir folder;
    KeyValueStore store{folder.filePath("save.db")};
    NoCredentials credentials;
    ManualWallClock device;
    Scheduler scheduler;
    AppEvents app;
    std::optional<GameCalendar> calendar;
    std::optional<SaveLoadGameData> save;
};

TEST_F(Calendar, NeverRunsBackAndKeepsTheLatestAcrossRestarts) {
    const DateTime began = device.Now();
    EXPECT_EQ(Now(), began);
    device.Advance(days{5});
    EXPECT_EQ(Now(), began + days{5});
    device.Advance(-days{5});
    EXPECT_EQ(Now(), began + days{5});

    app.Quitting();
    Start();
    EXPECT_EQ(Now(), began + days{5});
    Run(1h);
    EXPECT_EQ(Now(), began + days{5});
    device.Advance(days{5});
    Run(1s);
    EXPECT_EQ(Now(), began + days{5} + 1h + 1s);
}

// A save from before the latest was kept, or one whose latest cannot be read or lies beyond any date a
// feature could save from, goes by the device's clock.
TEST_F(Calendar, AnOldOrDamagedSaveGoesByTheDevice) {
    device.Advance(-days{3});
    store.SetString("LatestTimeSeen", "not a date");
    Start();
    EXPECT_EQ(Now(), device.Now());

    device.Advance(-days{3});
    store.DeleteKey("LatestTimeSeen");
    Start();
    EXPECT_EQ(Now(), device.Now());

    store.SetString("LatestTimeSeen", "12/31/9999 23:59:59");
    Start();
    EXPECT_EQ(Now(), device.Now());
}

// Damage in either saved value, with the device's clock ten days behind a latest that was right: the calendar
// never reads earlier than the device nor beyond the last date, and damage alone never lets the device's
// clock take over, which would pull back every end set by the latest.
TEST_F(Calendar, DamagedSavedValuesNeitherStopNorPullBackTheDate) {
    const struct {
        const char* key;
        const char* damage;
        void (*write)(KeyValueStore&, const char* key, DateTime latest);
        bool keepsLatest;
    } rows[] = {
        {"LatestTimeSeen", "negative",
         [](KeyValueStore& save, const char* key, DateTime) { save.SetInt(key, -5); }, false},
        {"LatestTimeSeen", "far past",
         [](KeyValueStore& save, const char* key, DateTime) { save.SetString(key, "01/01/0001 00:00:00"); },
         false},
        {"LatestTimeSeen", "a real number",
         [](KeyValueStore& save, const char* key, DateTime) { save.SetInt(key, 9999); }, false},
        {"ClockBehindSince", "unreadable",
         [](KeyValueStore& save, const char* key, DateTime) { save.SetString(key, "not a date"); }, true},
        {"ClockBehindSince", "negative",
         [](KeyValueStore& save, const char* key, DateTime) { save.SetInt(key, -5); }, true},
        {"ClockBehindSince", "in 9999",
         [](KeyValueStore& save, const char* key, DateTime) { save.SetString(key, "12/31/9999 23:59:59"); },
         true},
        {"ClockBehindSince", "ahead of the latest",
         [](KeyValueStore& save, const char* key, DateTime latest) {
             save.SetString(key, TimeUtils::Format(latest + days{30}, TimeUtils::kSavedDateFormat));
         },
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " " + row.damage);
        device.Advance(days{20});
        Run(1s);
        const DateTime latest = Now();
        app.Quitting();
        device.Advance(-days{10});
        row.write(store, row.key, latest);
        Start();
        EXPECT_EQ(Now(), row.keepsLatest ? latest : device.Now());
        Run(1h);
        EXPECT_GE(Now(), device.Now());
        EXPECT_LE(Now(), latest);
        // Back on the right date, the latest takes up again from the device.
        device.Advance(days{10});
        Run(1s);
        EXPECT_EQ(Now(), device.Now());
    }
}

TEST_F(Calendar, ADeviceThatRunsADayBehindIsTakenForRight) {
    device.Advance(days{365});
    EXPECT_EQ(Now(), device.Now());
    app.Quitting();
    device.Advance(-days{365});

    // Across restarts, the device's clock is all there is to go by.
    Start();
    device.Advance(GameCalendar::kTrustBehind - 1s);
    Start();
    EXPECT_GT(Now(), device.Now() + days{300});
    device.Advance(1s);
    Start();
    EXPECT_EQ(Now(), device.Now());

    // While it runs, a day of its own steady time.
    device.Advance(days{365});
    Run(1s);
    device.Advance(-days{365});
    Run(1s);
    Run(GameCalendar::kTrustBehind - 1min);
    EXPECT_GT(Now(), device.Now() + days{300});
    Run(1min);
    EXPECT_EQ(Now(), device.Now());
}

// Moved again while behind, from 10 days back to 3 days back, the clock ran for seconds, not for a week.
TEST_F(Calendar, AClockMovedWhileTheGameRunsIsNotTakenForTimePassing) {
    const DateTime latest = device.Now();
    device.Advance(-days{10});
    Run(1s);
    device.Advance(days{7});
    Run(1s);
    EXPECT_EQ(Now(), latest);
    Run(GameCalendar::kTrustBehind - 1min);
    EXPECT_EQ(Now(), latest);

    // Put right, it goes on from where it was.
    device.Advance(days{3});
    Run(1s);
    EXPECT_EQ(Now(), device.Now());
    EXPECT_FALSE(store.HasKey("ClockBehindSince"));
}

// Between two starts on one boot, the device's uptime tells a clock moved from −10 to −3 days from a week
// gone by; after a new boot only the device's clock is there.
TEST_F(Calendar, AClockMovedBetweenStartsOnOneBootIsNotTakenForTimePassing) {
    device.Boot();
    Start();
    const DateTime latest = Now();
    app.Quitting();
    device.Move(-days{10});
    Start();
    app.Quitting();
    device.Advance(5min);
    device.Move(days{7});
    Start();
    EXPECT_EQ(Now(), latest);

    // A day of uptime behind is a day gone by.
    app.Quitting();
    device.Advance(GameCalendar::kTrustBehind);
    Start();
    EXPECT_EQ(Now(), device.Now());

    device.Move(days{30});
    const DateTime ahead = Now();
    app.Quitting();
    device.Move(-days{10});
    Start();
    app.Quitting();
    device.Boot();
    device.Move(days{7});
    Start();
    EXPECT_EQ(Now(), device.Now());
    EXPECT_LT(Now(), ahead);
}

} // namespace
} // namespace brivane
