/*
 * Checks that saved data comes back intact, or falls back to a default, after wrong values,
 * restarts, damage, a held lock and a kill. Many tests plant values through Save() before
 * launching, then ask the running services what they made of them. Others write through the
 * services, restart, and look at the raw keys and text. A few go beneath the game and work on the
 * files, the SQLite database or a second process directly.
 */
#include "framework/config/ConfigNode.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/PlayerDataManager.h"
#include "framework/user/UserController.h"
#include "platform/Platform.h"
#include "platform/storage/JsonDataService.h"
#include "support/GameTest.h"

#include <sqlite3.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace brivane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Saving : public HeadlessGameTest {
protected:
    QString PathOf(const QString& name) const { return options.dataDir + '/' + name; }

    // A file that cannot be opened reads as empty, so a missing one fails a comparison with bytes
    // that are not.
    QByteArray Read(const QString& name) const {
        QFile file(PathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
    }

    // The failed assertion leaves only this helper, not the calling test. The file closes on
    // return, so the bytes are out before a launch that follows.
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(Saving, ValuesOfTheWrongTypeOrFormReadAsTheirDefaults) {
    Save().SetString("CURRENT_LEVEL", "seven");
    Save().SetInt("MusicSetting", 2);
    Save().SetInt("WEEKLY_TASK_ENDTIME", 5);
    Save().SetString("LAST_ONLINE_DATE", "2026-01-01T10:00:00");
    Save().SetInt("FirstTimePlayGame", 1);
    Launch();
    SaveLoadGameData& save = GetServices().save;

    EXPECT_EQ(GetServices().user.CurrentLevel(), 1);
    EXPECT_FALSE(GetServices().playerData.GetMusicSetting());
    EXPECT_EQ(save.GetDateValue(SaveKey::WEEKLY_TASK_ENDTIME), kMinDate);
    EXPECT_EQ(save.GetDateValue(SaveKey::ENDLESS_TREASURE_ENDTIME), kMinDate);
    // The month and day lack their leading zeros, so this is not the stored form. This key then
    // falls back to the present moment, not to kMinDate like the two above.
    save.SetStringValue(SaveKey::RACE_EVENT_LAST_PLAYER_PROGRESS_TIME, "3/7/2025 14:05:09");
    EXPECT_EQ(save.GetDateValue(SaveKey::RACE_EVENT_LAST_PLAYER_PROGRESS_TIME), clock.Now());
}

// No bare text turns into a key on its way to the door: a pattern is spelt only where the list is.
static_assert(!std::is_convertible_v<const char*, SavedKeys::Pattern<0>>);
// Only implicit conversion is ruled out here; an explicit constructor would still pass.
static_assert(!std::is_convertible_v<QString, SaveLoadGameData::Key>);

TEST_F(Saving, ComposedKeysAndDatesKeepTheirStoredForm) {
    LaunchAtLevel(2);
    SaveLoadGameData& save = GetServices().save;
    const DateTime date = std::chrono::local_days{std::chrono::year{2025} / 3 / 7} + 14h + 5min + 9s;
    const RaceEventBotData bot{1, 2, 3, 4, "Pippa", 5, 6, date};
    // The stored form ends at whole seconds, so the 750 ms are lost, while the name becomes
    // SOME_EVENT within the key.
    save.SetEventEndTime(date + 750ms, "Some event");
    save.SetLimitedBundleBuyCount(2, "Starter Pack");
    // A type with a name gives AREA_RESOURCE with the 0 behind it; 305 is written as its number,
    // and kNoArchetype adds nothing.
    save.SetResourceDataValue(3, ResourceType::AREA_RESOURCE, 0);
    save.SetResourceDataValue(4, ResourceType{305}, kNoArchetype);
    save.SetRaceEventBotData(2, bot);
    save.SetPotionFailData({{{1, 2, 3}, {3, 2, 1}}});
    save.SetDateValue(SaveKey::RACE_EVENT_LAST_PLAYER_PROGRESS_TIME, kMinDate);
    Restart();

    EXPECT_EQ(Save().GetString("EVENT_SOME_EVENT_ENDTIME"), "03/07/2025 14:05:09");
    EXPECT_EQ(Save().GetInt("STARTER_PACK_BUNDLE_BUYCOUNT"), 2);
    EXPECT_EQ(Save().GetInt("AREA_RESOURCE0"), 3);
    EXPECT_EQ(Save().GetInt("305"), 4);
    EXPECT_EQ(GetServices().save.GetRaceEventBotData(2), bot);
    // A stored kMinDate must stay distinct from unreadable text, which would give the present
    // moment for this key.
    EXPECT_EQ(GetServices().save.GetDateValue(SaveKey::RACE_EVENT_LAST_PLAYER_PROGRESS_TIME), kMinDate);
    // Rows saved with three entries are filled with 0 up to the four asked for.
    EXPECT_THAT(GetServices().save.GetPotionFailData(4).failedOrders,
                ElementsAre(ElementsAre(1, 2, 3, 0), ElementsAre(3, 2, 1, 0)));
}

TEST_F(Saving, TheWinStreakCountsFromLevel15UpToTen) {
    LaunchAtLevel(14);
    // Level 14 leaves the streak alone whatever the amount. At 15, an amount of 1 adds a win but
    // stops at ten, so 12 becomes 10; 0 clears the streak, and 2 changes nothing.
    const struct {
        int level, before, amount, after;
    } cases[] = {{14, 3, 1, 3}, {14, 3, 0, 3}, {15, 0, 1, 1}, {15, 12, 1, 10}, {15, 4, 2, 4}, {15, 4, 0, 0}};
    for (const auto& [level, before, amount, after] : cases) {
        GetServices().user.SetCurrentLevel(level);
        Save().SetInt("Winstreak", before);
        GetServices().playerData.IncreaseWinstreak(amount);
        EXPECT_EQ(Save().GetInt("Winstreak"), after) << level << ' ' << before << ' ' << amount;
    }
}

TEST_F(Saving, APasswordLeftInThePlainStoreIsMovedAndSealed) {
    const QByteArray password = "correct-horse";
    Save().SetString("USER_PASSWORD", password);
    LaunchAtLevel(2);
    Restart();
    EXPECT_EQ(GetServices().user.UserPassWord(), password);
    Quit();

    // Raw bytes are searched, since SQLite can leave a deleted value in pages that no query would
    // show.
    for (const QString& name : QDir(options.dataDir).entryList(QDir::Files))
        EXPECT_FALSE(Read(name).contains(password)) << name.toStdString();
    EXPECT_FALSE(QFile::permissions(PathOf("USER_PASSWORD.sealed")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Saving, ADamagedSaveIsSetAsideAndThePlayerIsTold) {
    // The second round finds the first name taken and must use the next one. Each round's rubbish
    // is built from its own file name, so the two cannot be confused.
    for (const QString kept : {"save.db.damaged", "save.db.damaged-2"}) {
        const QByteArray rubbish = kept.toUtf8().repeated(100);
        Write("save.db", rubbish);
        Launch();
        EXPECT_EQ(Read(kept), rubbish);
        EXPECT_TRUE(GetServices().message.Text().contains("damaged"));
        EXPECT_EQ(Save().GetInt("HEART"), 5);
        Quit();
    }
}

TEST_F(Saving, AFolderThatIsHeldOrUnwritableIsRefused) {
    Launch(false);
    EXPECT_THROW(DataFolder{options.dataDir}, StorageError);
    // save.db is a file, so no folder can be made beneath it.
    EXPECT_THROW(DataFolder{PathOf("save.db/inside")}, StorageError);
}

TEST_F(Saving, AFailedCommitIsReportedAndTriedAgain) {
    LaunchAtLevel(2);
    sqlite3* rival = nullptr;
    sqlite3_open(qPrintable(PathOf("save.db")), &rival);
    // This takes SQLite's single write lock, so the game's commit fails until the rival lets go.
    ASSERT_EQ(sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Save().SetInt("COIN", 77);
    Step(2);
    EXPECT_TRUE(GetServices().message.Text().contains("cannot be saved"));

    // Closing the connection rolls its open transaction back, which frees the lock for the next
    // try.
    sqlite3_close(rival);
    Step(1.1);
    // A connection of its own sees only what was committed, not what the game still holds in
    // memory.
    EXPECT_EQ(KeyValueStore(PathOf("save.db")).GetInt("COIN"), 77);
}

TEST_F(Saving, WhatIsCommittedTogetherSurvivesAKillTogether) {
    constexpr int kKeys = 200;
    for (int round = 1; round <= 10; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t writer = fork();
        // The child loops until it is killed or leaves by _exit, so it never runs on into the rest
        // of the test.
        if (writer == 0) {
            KeyValueStore store(PathOf("save.db"));
            for (int value = store.GetInt("0") + 1;; ++value) {
                for (int key = 0; key < kKeys; ++key)
                    store.SetInt(QString::number(key), value);
                // The mark is sent only after a commit has succeeded, so each mark the parent
                // reads stands for one finished commit.
                if (store.Commit() || write(progress[1], "+", 1) != 1)
                    _exit(1);
            }
        }
        // With the parent's copy closed, a writer that dies early ends the read below instead of
        // leaving it waiting.
        close(progress[1]);
        for (char commit = 0, mark = 0; commit < round; ++commit)
            ASSERT_EQ(read(progress[0], &mark, 1), 1);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(progress[0]);

        const KeyValueStore store(PathOf("save.db"));
        // The writer may commit again between the last mark and the kill, so the value can be
        // higher than the marks tell. What must hold is that the 200 keys agree.
        ASSERT_GE(store.GetInt("0"), round);
        for (int key = 1; key < kKeys; ++key)
            ASSERT_EQ(store.GetInt(QString::number(key)), store.GetInt("0"));
    }
}

TEST_F(Saving, AJsonRecordSurvivesAFailedSaveAndStaysInsideTheFolder) {
    const DataFolder folder(PathOf("inner"));
    const JsonDataService files(folder);
    EXPECT_EQ(files.LoadData<int>("record"), std::nullopt);
    EXPECT_TRUE(files.SaveData("record", 42));
    EXPECT_FALSE(files.SaveData("record", "not UTF-8: \xFF"));
    EXPECT_EQ(files.LoadData<int>("record"), 42);

    EXPECT_FALSE(files.SaveData("../outside", 1));
    EXPECT_FALSE(files.SaveData(PathOf("outside"), 1));
    // One step down and two up ends outside the folder. Loading throws here, where saving returned
    // false.
    EXPECT_THROW(files.LoadData<int>("a/../../outside"), StorageError);
}

TEST(Configuration, AFaultIsReportedWithItsFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"prices": [{"coin": "ten"}]})", "shop.json: prices[0].coin must be a whole number"},
        {R"({"prices": [{"coin": 1}, {"coin": 0}]})", "shop.json: prices[1].coin must be at least 1"},
        {R"({"prices": [{}]})", "shop.json: prices[0].coin is missing"},
        {R"({"prices": )", "shop.json: "},
    };
    // Only the start is compared, as the parser words the rest of the complaint about broken JSON.
    for (const auto& [text, complaint] : cases) {
        const auto read = [json = text] {
            for (const ConfigNode& price : ConfigNode::Parse(json, "shop.json")["prices"].Items())
                price["coin"].Int(1);
        };
        EXPECT_THAT(read, testing::ThrowsMessage<ConfigError>(testing::StartsWith(complaint)));
    }
}

} // namespace
} // namespace brivane
