#include "LiveEventTest.h"

#include "framework/config/ConfigNode.h"
#include "framework/text/GlobalFunction.h"
#include "framework/text/TimeUtils.h"
#include "framework/user/UserController.h"
#include "social/SocialModule.h"
#include "support/LevelPlayer.h"

#include <nlohmann/json.hpp>

namespace brivane {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Ne;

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

// The weekly tasks greet a returning player too, but only once the event's popup has had its turn.
TEST_F(EventScheduler, AnEventsStartPopupAndTheWeeklyTasksTakeTurnsOnTheReturnHome) {
    LaunchAtLevel(kUnlockLevel);
    clock.Advance(Live().islandConfig.duration);
    Step(1.1);
    const auto popupsOpen = [&] {
        QStringList open;
        for (Screen* screen : GetServices().screens.Active())
            if (screen->GetLayer() == Layer::Popup)
                open << screen->ViewName();
        return open;
    };

    GetServices().home.EnterGameplay();
    EndLevels(false);
    GetGame().Level().game->GoBackToHome();
    Step(1);
    EXPECT_THAT(popupsOpen(), ElementsAre("StartEventPopup"));
    Click("StartEventPopup/close");
    Step(0.4);
    EXPECT_THAT(popupsOpen(), ElementsAre("WeeklyTaskPopup"));
    Click("WeeklyTaskPopup/close");
    Step(0.4);
    EXPECT_THAT(popupsOpen(), ElementsAre());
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

TEST_F(EventScheduler, HomesQueueMovesOnHoweverEachOfItsPopupsCloses) {
    LaunchAtLevel(kUnlockLevel);
    LiveEvents& live = Live();
    live.potion.OpenEvent();
    live.tower.QueueStartEventPopup();
    live.potion.QueueStartEventPopup();
    live.race.QueueStartEventPopup();
    live.island.QueueStartEventPopup();
    live.tower.QueueEventPopup();
    Step(0.4);
    ASSERT_TRUE(ShowsText("Streak Tower", "StartEventPopup"));

    // The event's own popup takes the invitation's turn.
    Tap("StartEventPopup/start");
    EXPECT_FALSE(IsOpen("StartEventPopup"));
    Tap("WinStreakEventPopup/close");
    EXPECT_TRUE(ShowsText("Potion Craft", "StartEventPopup"));
    Tap("StartEventPopup/close");
    Tap("RaceEventPopup/close");
    ASSERT_TRUE(IsOpen("TreasureIslandEventPopup"));

    // Shut from outside, without its close.
    static_cast<Screen&>(live.island.PopupEvent()).SetActive(false);
    Step(0.4);
    ASSERT_TRUE(IsOpen("WinStreakEventPopup"));
    live.tower.RemoveEvent();
    EXPECT_FALSE(IsOpen("WinStreakEventPopup"));
    bool isFree = false;
    GetServices().home.AddHomeDisplayAction([&] { isFree = true; });
    EXPECT_TRUE(isFree);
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

DateTime Now(Game& game) {
    return game.GetServices().clock.Now();
}

std::optional<DateTime> SavedDate(GameHarness& game, const char* key) {
    return TimeUtils::Parse(game.Save().GetString(key), TimeUtils::kSavedDateFormat);
}

/// A saved value that cannot be right, or a device clock moved for whole sessions, on a level-1000 save, and
/// what the game makes of it.
struct DamagedValue {
    const char* key;
    const char* damage;
    void (*write)(KeyValueStore& save, const char* key, DateTime now);
    /// The scheduled event that owns the key, given a free place to open in; empty for the others.
    QString eventName;
    std::function<void(GameHarness&)> expect;
    /// What the player buys or earns in the feature before the damage, and the figures of it that must stay.
    void (*earn)(Game&) = nullptr;
    std::vector<int> (*progress)(Game&) = nullptr;
    /// Where the device's clock stands in each session after the first, from where it began; the damage is
    /// written before the first of them.
    std::vector<TimeSpan> sessions{TimeSpan{}};
    /// For an end: the latest that its feature would set at a given time.
    DateTime (*latestAt)(Game&, DateTime at) = nullptr;
    /// The session after which the figures and the saved value must stand in the last as they stood then;
    /// -1 for as they were earned.
    std::optional<int> sameAsAfter;
};

void PrintTo(const DamagedValue& row, std::ostream* out) {
    *out << row.key << " " << row.damage;
}

class DamagedSavedValue : public LiveEventTest, public testing::WithParamInterface<DamagedValue> {};

TEST_P(DamagedSavedValue, StartsItsFeatureAfreshOrGoesOnFromARealDate) {
    const DamagedValue& row = GetParam();
    hasWindow = false;
    LaunchWithOnly(row.eventName);
    const auto figures = [&] {
        return std::pair(row.progress ? row.progress(GetGame()) : std::vector<int>{},
                         Save().GetString(row.key));
    };
    if (row.earn) {
        row.earn(GetGame());
        ASSERT_THAT(row.progress(GetGame()), Contains(Ne(0)));
    }
    const DateTime began = clock.Now();
    auto kept = figures();
    std::optional<DateTime> before;
    for (int session = 0; session < std::ssize(row.sessions); ++session) {
        Quit();
        clock.Advance(began + row.sessions[session] - clock.Now());
        if (session == 0) {
            row.write(Save(), row.key, clock.Now());
            before = SavedDate(*this, row.key);
        }
        Launch();
        if (row.sameAsAfter == session)
            kept = figures();
    }
    row.expect(*this);
    if (row.sameAsAfter) {
        // Set back and then right, the clock leaves everything as it was: shortened, lost or paid for again,
        // it would differ.
        EXPECT_EQ(figures(), kept);
    } else if (row.latestAt) {
        // Kept where a clock a day ahead would have set it; otherwise pulled back as far as needed, and no
        // further.
        const DateTime now = Now(GetGame());
        const DateTime saved = SavedDate(*this, row.key).value_or(kMinDate);
        if (before && *before <= row.latestAt(GetGame(), now + SaveLoadGameData::kClockGrace)) {
            EXPECT_EQ(saved, *before);
        } else {
            const DateTime latest = row.latestAt(GetGame(), now);
            EXPECT_LE(saved, latest);
            EXPECT_GT(saved, latest - std::chrono::minutes{1});
        }
        if (row.progress) {
            EXPECT_EQ(figures().first, kept.first);
        }
    }
}

void WriteUnreadable(KeyValueStore& save, const char* key, DateTime) {
    save.SetString(key, "not a date");
}

void WriteYearAhead(KeyValueStore& save, const char* key, DateTime now) {
    CacheDataUtils::SaveDate(save, key, now + std::chrono::days{365});
}

void WriteLastDate(KeyValueStore& save, const char* key, DateTime) {
    CacheDataUtils::SaveDate(save, key, kMaxDate);
}

void WriteNothing(KeyValueStore&, const char*, DateTime) {}

void WinLevels(Game& game, int count) {
    for (int i = 0; i < count; ++i)
        game.Level().game->OnLevelEnd({.isPlayerWin = true});
}

/// A timed feature's end or stamp, whether the feature runs, the latest it would set at a given time, and
/// what the player can have in it.
struct TimedEnd {
    const char* key;
    QString eventName;
    bool (*isRunning)(Game&);
    DateTime (*latestAt)(Game&, DateTime at);
    void (*earn)(Game&);
    std::vector<int> (*progress)(Game&);
    /// The saved value as a date, where it is not kept as date text.
    std::optional<DateTime> (*savedAt)(GameHarness&) = nullptr;
    /// That the feature goes on, where that is more than its saved value lying no further ahead than the
    /// feature would set it now.
    void (*goesOn)(GameHarness&) = nullptr;
};

std::vector<TimedEnd> TimedEnds() {
    using std::chrono::days;
    return {
        {"EVENT_RACE_ENDTIME", "Race", [](Game& game) { return game.Events().live.race.IsEventActive(); },
         [](Game& game, DateTime at) { return at + game.Events().live.raceConfig.duration; },
         [](Game& game) {
             game.Events().live.race.StartEvent();
             WinLevels(game, 2);
         },
         [](Game& game) -> std::vector<int> {
             const RaceEventController& race = game.Events().live.race;
             return {race.IsEventStarted(), race.CountPlayerWin(), race.CurrentLevel()};
         }},
        {"EVENT_TREASURE_ISLAND_ENDTIME", "Treasure Island",
         [](Game& game) { return game.Events().live.island.IsEventActive(); },
         [](Game& game, DateTime at) { return at + game.Events().live.islandConfig.duration; },
         [](Game& game) {
             game.Events().live.island.StartEvent();
             WinLevels(game, 2);
         },
         [](Game& game) -> std::vector<int> {
             const TreasureIslandEventController& island = game.Events().live.island;
             return {island.IsEventStarted(), island.CurrentLevel(), island.PlayersLeft()};
         }},
        {"EVENT_STREAK_TOWER_ENDTIME", "Streak Tower",
         [](Game& game) { return game.Events().live.tower.IsEventActive(); },
         [](Game& game, DateTime at) { return at + game.Events().live.towerConfig.duration; },
         [](Game& game) { WinLevels(game, 3); },
         [](Game& game) -> std::vector<int> {
             const WinStreakEventController& tower = game.Events().live.tower;
             return {tower.IsEventStarted(), tower.CurrentStreak(), tower.HighestStreak()};
         }},
        {"EVENT_POTION_CRAFT_ENDTIME", "Potion Craft",
         [](Game& game) { return game.Events().live.potion.IsEventActive(); },
         [](Game& game, DateTime at) { return at + game.Events().live.potionConfig.duration; },
         [](Game& game) { game.Events().live.potion.AddPotionPoint(7); },
         [](Game& game) -> std::vector<int> {
             const PotionCraftEventController& potion = game.Events().live.potion;
             return {potion.PotionPoint(), potion.CurrentStage()};
         }},
        {"ENDLESS_TREASURE_ENDTIME", "",
         [](Game& game) { return game.Events().progressions.endlessTreasure.IsActive(); },
         [](Game& game, DateTime at) {
             return StartOfDay(at) + game.Events().progressions.endlessTreasure.Config().duration;
         },
         [](Game& game) {
             // The first two links are free.
             game.Events().progressions.endlessTreasure.TryReceiveBundle();
             game.Events().progressions.endlessTreasure.TryReceiveBundle();
         },
         [](Game& game) -> std::vector<int> {
             return {game.Events().progressions.endlessTreasure.CurrentBundleIndex()};
         }},
        {"WEEKLY_TASK_ENDTIME", "",
         [](Game& game) { return game.Events().progressions.weeklyTasks.EndTime() > Now(game); },
         [](Game&, DateTime at) {
             return GlobalFunction::GetNextWeekday(StartOfDay(at), std::chrono::Monday);
         },
         [](Game& game) {
             for (int task = 0; task < 2; ++task)
                 game.Events().progressions.weeklyTasks.UpdateTaskProgress(task, 1000);
         },
         [](Game& game) -> std::vector<int> {
             const SaveLoadGameData& save = game.GetServices().save;
             return {game.Events().progressions.weeklyTasks.ThisWeekStars(),
                     save.GetTaskData(0).currentProgress, save.GetTaskData(1).currentProgress};
         }},
        {"SEASON_PASS_EXPIRE_DATE", "",
         [](Game& game) { return game.Events().progressions.seasonPass.ExpiredDate() > Now(game); },
         [](Game& game, DateTime at) {
             return StartOfDay(at) + days{game.Events().progressions.seasonPass.Config().daysInSeason};
         },
         [](Game& game) {
             game.Events().progressions.seasonPass.OnBuyPremiumPass();
             game.Events().progressions.seasonPass.IncreasePoint(120);
         },
         [](Game& game) -> std::vector<int> {
             const BPController& pass = game.Events().progressions.seasonPass;
             return {pass.BattlePassPurchased(), pass.BPLevel(), pass.BPPoint(),
                     game.GetServices().resources.MaxHeart()};
         }},
    };
}

/// The stamps that time is paid from: the hearts' refill, the bank's interest and the day's rewards.
std::vector<TimedEnd> PaidStamps() {
    return {
        {"LAST_HEART_RESTORE_TIME", "", [](Game&) { return true; }, [](Game&, DateTime at) { return at; },
         [](Game& game) { game.GetServices().resources.SetResourceQuantity(-3, ResourceType::HEART); },
         [](Game& game) -> std::vector<int> {
             return {game.GetServices().resources.GetResourceQuantity(ResourceType::HEART)};
         },
         nullptr,
         [](GameHarness& game) {
             // A full row of hearts leaves its stamp alone until one is spent.
             GameResourceManager& hearts = game.GetServices().resources;
             hearts.SetResourceQuantity(-1, ResourceType::HEART);
             const int left = hearts.GetResourceQuantity(ResourceType::HEART);
             game.clock.Advance(std::chrono::seconds{GameGlobalConfig::RESTORE_HEART_COOLDOWN_IN_SECONDS});
             game.Step(1.1);
             EXPECT_EQ(hearts.GetResourceQuantity(ResourceType::HEART), left + 1);
         }},
        {"SEASON_PASS_LAST_INCOME_CLAIM", "", [](Game&) { return true; },
         [](Game&, DateTime at) { return at; },
         [](Game& game) {
             BPController& pass = game.Events().progressions.seasonPass;
             pass.OnBuyPremiumPass();
             // Every level, and the bank full.
             pass.IncreasePoint(1'000'000);
         },
         [](Game& game) -> std::vector<int> {
             const BPController& pass = game.Events().progressions.seasonPass;
             return {pass.BankDeposit(), pass.CurrentBankGain()};
         }},
        {"DAILY_REWARD_TIMER", "", [](Game&) { return true; }, [](Game&, DateTime at) { return at; },
         [](Game& game) {
             game.GetServices().save.SetBoolValue(
                 SavedKeys::Filled(SavedKeys::kDailyRewardMilestoneOpened, 0, 0), true);
         },
         [](Game& game) -> std::vector<int> {
             return {game.GetServices().save.GetBoolValue(
                 SavedKeys::Filled(SavedKeys::kDailyRewardMilestoneOpened, 0, 0))};
         },
         [](GameHarness& game) -> std::optional<DateTime> {
             bool isNumber = false;
             const qint64 ticks = game.Save().GetString("DAILY_REWARD_TIMER").toLongLong(&isNumber);
             if (!isNumber)
                 return std::nullopt;
             return kMinDate + TimeSpan{ticks / 10'000};
         }},
    };
}

std::vector<DamagedValue> DamagedValues() {
    using std::chrono::days;
    using std::chrono::hours;
    const std::vector<TimedEnd> ends = TimedEnds();
    struct Damage {
        const char* name;
        void (*write)(KeyValueStore&, const char*, DateTime);
    };
    // Beyond a damaged date, what the player bought or earned stays.
    const Damage damages[] = {
        {"unreadable", WriteUnreadable}, {"a year ahead", WriteYearAhead}, {"in 9999", WriteLastDate}};

    std::vector<DamagedValue> rows;
    for (const TimedEnd& end : ends)
        for (const Damage& damage : damages) {
            const bool isReadable = damage.write != WriteUnreadable;
            rows.push_back({end.key,
                            damage.name,
                            damage.write,
                            end.eventName,
                            [end](GameHarness& game) {
                                // The longest of them, a season, runs for 30 days.
                                const DateTime now = Now(game.GetGame());
                                const DateTime saved = SavedDate(game, end.key).value_or(kMinDate);
                                EXPECT_GT(saved, now) << game.Save().GetString(end.key).toStdString();
                                EXPECT_LT(saved, now + days{31});
                                EXPECT_TRUE(end.isRunning(game.GetGame()));
                            },
                            isReadable ? end.earn : nullptr,
                            isReadable ? end.progress : nullptr,
                            {TimeSpan{}},
                            end.latestAt});
        }

    // The device's clock moved for whole sessions, each a restart. The test's clock starts on a Wednesday
    // noon, so that 90 hours back is a Saturday evening, before the Monday midnight the week began at.
    struct ClockMoves {
        const char* name;
        std::vector<TimeSpan> sessions;
        std::optional<int> sameAsAfter;
    };
    const ClockMoves moves[] = {
        {"clock back 3 and then 10 days, then right", {-days{3}, -days{10}, TimeSpan{}}, -1},
        {"clock back across Monday midnight, then right", {-hours{90}, TimeSpan{}}, -1},
        // The last session sees the first's date again: all that time was counted there.
        {"clock forward 5 days, right, forward again", {days{5}, TimeSpan{}, days{5}}, 0},
        // The last a day after the clock was put right.
        {"clock a year ahead, then right", {days{365}, TimeSpan{}, days{1}}, std::nullopt},
    };
    std::vector<TimedEnd> timed = ends;
    std::ranges::copy(PaidStamps(), std::back_inserter(timed));
    for (const TimedEnd& end : timed)
        for (const ClockMoves& move : moves) {
            const bool isSetRight = move.sameAsAfter.has_value();
            // A year ends the season, and the bank with it: a new one counts from when it is filled.
            if (!isSetRight && end.key == std::string_view("SEASON_PASS_LAST_INCOME_CLAIM"))
                continue;
            rows.push_back({end.key, move.name, WriteNothing, end.eventName,
                            [end, isSetRight](GameHarness& game) {
                                if (isSetRight)
                                    return;
                                if (end.goesOn)
                                    return end.goesOn(game);
                                // Nothing waits for the year to come round again: the game's date is
                                // the device's again, and no end or stamp lies further ahead than the
                                // feature would set it now.
                                const DateTime now = game.clock.Now();
                                EXPECT_EQ(Now(game.GetGame()), now);
                                const auto saved = end.savedAt ? end.savedAt(game) : SavedDate(game, end.key);
                                EXPECT_LE(saved.value_or(kMinDate), end.latestAt(game.GetGame(), now))
                                    << game.Save().GetString(end.key).toStdString();
                            },
                            end.earn, end.progress, move.sessions, nullptr, move.sameAsAfter});
        }

    // Put right for two days after five ahead, the clock is taken for right; the bank was paid up to the
    // fifth day, and pays nothing for those days again when the clock reaches them.
    const TimedEnd bank = PaidStamps()[1];
    rows.push_back({bank.key,
                    "clock forward 5 days, right for two, forward again",
                    WriteNothing,
                    "",
                    [](GameHarness&) {},
                    bank.earn,
                    bank.progress,
                    {days{5}, TimeSpan{}, days{2}, days{5}},
                    nullptr,
                    0});

    rows.push_back({"LAST_HEART_RESTORE_TIME", "unreadable",
                    [](KeyValueStore& save, const char* key, DateTime now) {
                        WriteUnreadable(save, key, now);
                        save.SetInt("HEART", 2);
                    },
                    "",
                    [](GameHarness& game) {
                        // Replaced as the game started.
                        const DateTime saved = SavedDate(game, "LAST_HEART_RESTORE_TIME").value_or(kMinDate);
                        EXPECT_GT(saved, Now(game.GetGame()) - std::chrono::minutes{1});
                        // Time away counts.
                        game.Quit();
                        game.clock.Advance(std::chrono::minutes{30});
                        game.Launch();
                        EXPECT_EQ(game.Save().GetInt("HEART"), 4);
                    }});
    for (const Damage& damage : {damages[0], damages[2]})
        rows.push_back({"CLAN_LAST_TIME_CALL_HELP", damage.name, damage.write, "", [](GameHarness& game) {
                            // No wait that the player never began.
                            const QObject& chat = game.GetGame().Social().clans.clanUI.panelClanChat;
                            EXPECT_EQ(chat.property("helpWait").toString(), "");
                            EXPECT_LE(SavedDate(game, "CLAN_LAST_TIME_CALL_HELP").value_or(kMaxDate),
                                      Now(game.GetGame()));
                        }});
    // A race under way, whose bots run on the time since they last moved.
    const auto expectBotsRun = [](GameHarness& game) {
        RaceEventController& race = game.GetGame().Events().live.race;
        ASSERT_TRUE(race.IsEventActive() && race.IsEventStarted());
        const TimeSpan step = game.GetGame().Events().live.raceConfig.botProgressTime;
        game.clock.Advance(2 * step);
        race.CheckUpdateBotProgressTime();
        const DateTime saved = SavedDate(game, "RACE_EVENT_LAST_BOT_CHECK_PROGRESS_TIME").value_or(kMinDate);
        EXPECT_LE(saved, Now(game.GetGame()));
        EXPECT_GT(saved, Now(game.GetGame()) - step);
    };
    rows.push_back({"RACE_EVENT_LAST_BOT_CHECK_PROGRESS_TIME", "unreadable",
                    [](KeyValueStore& save, const char* key, DateTime now) {
                        WriteUnreadable(save, key, now);
                        save.SetInt("EVENT_RACE_STARTED", 1);
                    },
                    "Race", expectBotsRun});
    rows.push_back({"RACE_EVENT_LAST_BOT_CHECK_PROGRESS_TIME", "in 9999",
                    [](KeyValueStore& save, const char* key, DateTime now) {
                        WriteLastDate(save, key, now);
                        save.SetInt("EVENT_RACE_STARTED", 1);
                    },
                    "Race", expectBotsRun});
    rows.push_back({"CURRENT_LEVEL", "below 1",
                    [](KeyValueStore& save, const char* key, DateTime) { save.SetInt(key, -1); }, "",
                    [](GameHarness& game) { EXPECT_EQ(game.GetServices().user.CurrentLevel(), 1); }});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryTimedFeature, DamagedSavedValue, testing::ValuesIn(DamagedValues()));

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
