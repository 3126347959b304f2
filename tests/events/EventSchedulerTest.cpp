#include "LiveEventTest.h"

#include "framework/config/ConfigNode.h"
#include "framework/text/TimeUtils.h"
#include "support/LevelPlayer.h"

#include <nlohmann/json.hpp>

namespace brivane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class EventScheduler : public LiveEventTest {
protected:
    QStringList Buttons() {
        QStringList shown;
        for (const QString name : {"Race", "TreasureIsland", "WinStreak", "PotionCraft"})
            if (IsShown(name + "EventButton"))
                shown << name;
        return shown;
    }
};

TEST_F(EventScheduler, OpensThreeSilentlyAndTheFourthWhenOneEnds) {
    LaunchAtLevel(kUnlockLevel - 1);
    EXPECT_THAT(Buttons(), ElementsAre());
    Save().SetInt("CURRENT_LEVEL", kUnlockLevel);
    Restart();
    EXPECT_THAT(Buttons(), ElementsAre("Race", "TreasureIsland", "WinStreak"));
    EXPECT_FALSE(IsOpen("RaceEventPopup") || IsOpen("TreasureIslandEventPopup") || IsOpen("StartEventPopup"));
    EXPECT_FALSE(Save().GetString("EVENT_TREASURE_ISLAND_ENDTIME").isEmpty());

    clock.Advance(Live().islandConfig.duration);
    Step(1.1);
    EXPECT_TRUE(ShowsText("Ended", "TreasureIslandEventButton"));
    PlayLevel(false);
    EXPECT_TRUE(ShowsText("Potion Craft", "StartEventPopup"));
    Tap("StartEventPopup/close");
    EXPECT_THAT(Buttons(), ElementsAre("Race", "WinStreak", "PotionCraft"));
}

TEST_F(EventScheduler, AnEventIsOverAtItsEndAndAvailableExactlyAfterItsCooldown) {
    hasWindow = false;
    LaunchAtLevel(kUnlockLevel);
    EventController& tower = Live().tower;
    clock.Advance(tower.EventEndTime() - clock.Now() - 1ms);
    EXPECT_TRUE(tower.IsEventActive());
    clock.Advance(1ms);
    EndLevels(true);
    EXPECT_EQ(Live().tower.CurrentStreak(), 0);

    clock.Advance(Live().towerConfig.cooldown - 1ms);
    EXPECT_FALSE(tower.IsEventAvailableForOpen());
    clock.Advance(1ms);
    EXPECT_TRUE(tower.IsEventAvailableForOpen());
}

TEST_F(EventScheduler, StartingTooLateDoesNotBlockLaterPopups) {
    LaunchAtLevel(kUnlockLevel);
    Live().tower.QueueStartEventPopup();
    Live().race.QueueStartEventPopup();
    Live().tower.CloseEvent();
    Step(0.4);
    EXPECT_FALSE(IsOpen("RaceEventPopup"));

    Tap("StartEventPopup/start");
    EXPECT_EQ(Toast(), "The event has ended!");
    EXPECT_FALSE(Live().tower.IsEventStarted());
    EXPECT_TRUE(IsOpen("RaceEventPopup"));
}

TEST_F(EventScheduler, APopupKeepsItsTurnThroughALevel) {
    LaunchAtLevel(kUnlockLevel);
    Live().tower.QueueStartEventPopup();
    Live().race.QueueStartEventPopup();
    GetServices().home.EnterGameplay();
    EXPECT_FALSE(IsShown("StartEventPopup") || IsShown("RaceEventPopup"));

    ReturnHome();
    Tap("StartEventPopup/start");
    EXPECT_FALSE(IsOpen("RaceEventPopup"));
    Tap("WinStreakEventPopup/close");
    EXPECT_TRUE(IsOpen("RaceEventPopup"));
}

TEST_F(EventScheduler, PlayedLevelsReachEveryRunningEvent) {
    LaunchAtLevel(kUnlockLevel);
    LevelPlayer play(*this);
    Live().island.StartEvent();
    play.Start();
    play.WinAndGoHome();
    ASSERT_TRUE(StepUntilShown("TreasureIslandEventPopup"));
    EXPECT_TRUE(ShowsText("1/7", "TreasureIslandEventPopup"));
    EXPECT_EQ(Live().race.CountPlayerWin(), 1);
    EXPECT_EQ(Live().tower.CurrentStreak(), 1);

    Live().island.PopupEvent().Hide();
    play.Start();
    play.Lose();
    EXPECT_EQ(Live().tower.CurrentStreak(), 0);
    EXPECT_TRUE(Live().island.IsMatchEnded());
}

/// A timed feature whose end time no longer reads as a date.
struct DamagedEnd {
    const char* key;
    /// The scheduled event that owns the key, given a free place to open in; empty for the others.
    QString eventName;
    bool (*isRunning)(Game&);
};

void PrintTo(const DamagedEnd& row, std::ostream* out) {
    *out << row.key;
}

class DamagedEndTime : public LiveEventTest, public testing::WithParamInterface<DamagedEnd> {};

TEST_P(DamagedEndTime, CountsAsLongPastSoTheFeatureOpensAndSavesARealDate) {
    hasWindow = false;
    Save().SetString(GetParam().key, "not a date");
    LaunchWithOnly(GetParam().eventName);
    const auto end = TimeUtils::Parse(Save().GetString(GetParam().key), TimeUtils::kSavedDateFormat);
    EXPECT_GT(end.value_or(kMinDate), clock.Now()) << Save().GetString(GetParam().key).toStdString();
    EXPECT_TRUE(GetParam().isRunning(GetGame()));
}

DateTime Now(Game& game) {
    return game.GetServices().clock.Now();
}

INSTANTIATE_TEST_SUITE_P(
    EveryTimedFeature, DamagedEndTime,
    testing::Values(
        DamagedEnd{"EVENT_RACE_ENDTIME", "Race",
                   [](Game& game) { return game.Events().live.race.IsEventActive(); }},
        DamagedEnd{"EVENT_TREASURE_ISLAND_ENDTIME", "Treasure Island",
                   [](Game& game) { return game.Events().live.island.IsEventActive(); }},
        DamagedEnd{"EVENT_STREAK_TOWER_ENDTIME", "Streak Tower",
                   [](Game& game) { return game.Events().live.tower.IsEventActive(); }},
        DamagedEnd{"EVENT_POTION_CRAFT_ENDTIME", "Potion Craft",
                   [](Game& game) { return game.Events().live.potion.IsEventActive(); }},
        DamagedEnd{"ENDLESS_TREASURE_ENDTIME", "",
                   [](Game& game) { return game.Events().progressions.endlessTreasure.IsActive(); }},
        DamagedEnd{"WEEKLY_TASK_ENDTIME", "",
                   [](Game& game) { return game.Events().progressions.weeklyTasks.EndTime() > Now(game); }},
        DamagedEnd{"SEASON_PASS_EXPIRE_DATE", "", [](Game& game) {
                       return game.Events().progressions.seasonPass.ExpiredDate() > Now(game);
                   }}));

template <class Config>
void Read(const ConfigNode& node) {
    const Config config(node);
}

TEST(LiveEventConfig, RefusesValuesThatWouldHangOrIndexOutOfRange) {
    const struct {
        QString file;
        void (*read)(const ConfigNode&);
        const char* field;
        nlohmann::json value;
    } cases[] = {
        {"race", Read<RaceEventConfig>, "/duration", 0},
        {"race", Read<RaceEventConfig>, "/cooldown", 0},
        {"race", Read<RaceEventConfig>, "/botProgressTime", 0},
        {"race", Read<RaceEventConfig>, "/levelsRequired", 0},
        {"race", Read<RaceEventConfig>, "/botConfigs", nlohmann::json::array()},
        {"race", Read<RaceEventConfig>, "/topRewards", nlohmann::json::array()},
        {"tower", Read<WinStreakEventConfig>, "/rewardMilestones/1/streakRequired", 3},
        {"tower", Read<WinStreakEventConfig>, "/rewardMilestones", nlohmann::json::array()},
        {"potion", Read<PotionCraftEventConfig>, "/stages/0/numOfColors", 6},
        {"potion", Read<PotionCraftEventConfig>, "/stages/1/numOfColors", 8},
        {"potion", Read<PotionCraftEventConfig>, "/stages/0/stageReward/rewardId", 0},
    };
    for (const auto& [file, read, field, value] : cases) {
        auto json = nlohmann::json::parse(ReadAsset("config/event_" + file + ".json")->toStdString());
        json.at(nlohmann::json::json_pointer(field)) = value;
        EXPECT_THROW(read(ConfigNode::Parse(QByteArray::fromStdString(json.dump()), file)), ConfigError)
            << field;
    }
}

} // namespace
} // namespace brivane
