#include "framework/save/GameCalendar.h"
#include "engine/Scheduler.h"
#include "framework/AppEvents.h"
#include "framework/save/SaveLoadGameData.h"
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

} // namespace
} // namespace brivane
