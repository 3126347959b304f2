/*
 * Follows the player from the booster popup to the first block of a level. LaunchWithStreak saves
 * a streak, launches and picks one of two reward tables; Open shows the popup, and the tests click
 * through it and read stocks, saved values and the state of the level. The tests on LevelOpening
 * leave the popup out: they hand boosters or a streak straight to the level and compare the board
 * or the moves that result.
 */
#include "board/level/DataLevel.h"
#include "engine/Scheduler.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/user/UserController.h"
#include "level/LevelModule.h"
#include "level/board/BoardController.h"
#include "level/dice/DiceController.h"
#include "level/flow/GameController.h"
#include "level/input/InputController.h"
#include "level/prelevel/SelectBoosterPopup.h"
#include "level/prelevel/UnlockBoosterPopup.h"
#include "level/winstreak/FlyingWinStreakBonus.h"
#include "level/winstreak/WinStreakController.h"
#include "store/StoreModule.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"
#include "support/StoreActions.h"

namespace brivane {
namespace {

using enum ResourceType;
using testing::ElementsAre;

class PreLevel : public GameTest {
protected:
    // The values go into WinStreakRewardType as they are, 0 for boosters and 1 for moves and dice,
    // so their order matters.
    enum Table { kBoosters, kMovesAndDice };

    // The streak is saved before the launch, while the table is set in the store of the running
    // game and so has to wait for it.
    void LaunchWithStreak(int level, int streak, Table table) {
        Save().SetInt("Winstreak", streak);
        LaunchAtLevel(level);
        Step(1);
        GetGame().Store().remoteConfig.WinStreakRewardType = table;
    }

    void Open() {
        play.Level().selectBoosterPopup->Show();
        Step(0.3);
    }

    GameResourceManager& Resources() { return GetServices().resources; }
    int Stock(ResourceType type) { return Resources().GetResourceQuantity(type); }
    GameController& Flow() { return *play.Level().game; }

    LevelPlayer play{*this};
};

TEST_F(PreLevel, ShowsTargetsBeforeTheStreakAndMarksOnlyHardLevels) {
    LaunchWithStreak(14, 0, kBoosters);
    Open();
    for (const auto& objective : Flow().GetDataLevel()->Objectives)
        EXPECT_TRUE(ShowsText(QString::number(objective.count), "SelectBoosterPopup/targets"));
    EXPECT_FALSE(IsShown("SelectBoosterPopup/winStreak") || IsShown("SelectBoosterPopup/offer"));
    Click("SelectBoosterPopup/START_BOOSTER1");
    EXPECT_TRUE(IsOpen("SelectBoosterPopup")) << "a locked booster is not for sale";

    // The streak panel, absent at 14, shows at all three levels, but just one of them is marked
    // hard: being a multiple of ten is not enough, as 30 shows.
    for (const int level : {16, 20, 30}) {
        Click("SelectBoosterPopup/close");
        // Changed while the popup is closed; opening it must pick up the new level.
        GetServices().user.SetCurrentLevel(level);
        Open();
        EXPECT_TRUE(IsShown("SelectBoosterPopup/winStreak"));
        EXPECT_EQ(IsShown("SelectBoosterPopup/hard"), level == 20) << level;
    }
}

TEST_F(PreLevel, OpensWithoutALevelRecord) {
    LaunchWithStreak(13, 0, kBoosters);
    Flow().levels.SetReader([](const QString&) { return std::nullopt; });
    Open();
    // The heading is left standing alone, with no counts under it.
    EXPECT_THAT(Texts("SelectBoosterPopup/targets"), ElementsAre("Target"));
    EXPECT_FALSE(IsShown("SelectBoosterPopup/hard"));
    EXPECT_TRUE(log.TakeError("File not found in Resources: "));
}

TEST_F(PreLevel, ThePreviewSkipsABadMemberAndStopsAtItsLastFile) {
    LevelLibrary levels;
    QStringList paths;
    levels.SetReader([&](const QString& path) {
        paths << path;
        // The moves are text where a number belongs. That member is reported and skipped, and the
        // objective after it is still read.
        return QByteArray(R"({"MaxMove": "many", "Objectives": {"JELLY": 7}})");
    });
    for (const int level : {0, 300}) {
        const DataLevel* preview = levels.GetTargetAtLevel(level);
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->Objectives.Get(ObjectiveType::JELLY), 7);
        EXPECT_TRUE(log.TakeError("JSON Error: "));
    }
    levels.GetTargetAtLevel(1);
    // Level 0 reads file 1 and level 300 reads file 174. The last call wants file 1 again and adds
    // no path, so a preview once read is kept even after another was loaded.
    EXPECT_THAT(paths, ElementsAre("DataLevels/DataLevel_1.json", "DataLevels/DataLevel_174.json"));
}

TEST_F(PreLevel, ChosenBoostersStrikeBeforeTheFirstBlock) {
    LaunchWithStreak(16, 0, kBoosters);
    play.UseLevel(". . .\nrrrr bbbb gggg\nyyyy oooo pppp");
    Open();
    // One of each is put in stock and chosen, so the stocks must add up to 0 once the level has
    // begun.
    for (const ResourceType booster : GameGlobalConfig::BOOSTERS_USED_INGAME) {
        Resources().SetResourceQuantity(1, booster);
        Click("SelectBoosterPopup/" + ResourceTypeName(booster));
    }
    Click("SelectBoosterPopup/play");
    // A view means that a block is ready to be dropped. By then the boosters must have emptied the
    // board.
    ASSERT_TRUE(StepUntil([&] { return play.Level().input->View(); }));
    EXPECT_EQ(play.Board(), ". . .\n. . .\n. . .\n");
    EXPECT_EQ(Stock(START_BOOSTER1) + Stock(START_BOOSTER2) + Stock(START_BOOSTER3), 0);
}

TEST_F(PreLevel, QuittingOnAStreakWarnsAndThenCountsItsDice) {
    LaunchWithStreak(16, 5, kMovesAndDice);
    play.Start();
    for (const char* button : {"PopupSetting/settings", "PopupSetting/quit"}) {
        Click(button);
        Step(0.5);
    }
    // The warning about the streak comes first; the quit popup may open only after it is accepted.
    EXPECT_FALSE(IsOpen("PopupQuit"));
    Click("PopupWarningWinStreak/giveUp");
    Step(0.5);
    // A streak of 5 reaches the second tier, which is worth two dice.
    EXPECT_TRUE(ShowsText("x2", "PopupQuit"));
    Click("PopupQuit/giveUp");
    EXPECT_FALSE(Flow().IsLevelStarted());
    EXPECT_EQ(Save().GetInt("Winstreak", -1), 0);
}

// The streak of 2 makes the first booster free and the unlimited time covers the second, so both
// stay at 2. The third is paid for and drops to 1, and the heart for playing takes 5 to 4.
TEST_F(PreLevel, PlaySpendsAHeartAndOnlyTheBoostersThatAreNotFree) {
    LaunchWithStreak(16, 2, kBoosters);
    for (const ResourceType booster : GameGlobalConfig::BOOSTERS_USED_INGAME)
        Resources().SetResourceQuantity(2, booster);
    Resources().AddResourceInfiniteDuration(10, START_BOOSTER2);
    Open();
    EXPECT_TRUE(ShowsText("win streak", "SelectBoosterPopup/START_BOOSTER1"));
    for (const char* button : {"START_BOOSTER1", "START_BOOSTER2", "START_BOOSTER3", "play"})
        Click(QString("SelectBoosterPopup/") + button);

    EXPECT_TRUE(Flow().IsLevelStarted());
    EXPECT_THAT(Flow().boostersUsed, ElementsAre(START_BOOSTER1, START_BOOSTER2, START_BOOSTER3));
    EXPECT_THAT(
        (std::array{Stock(HEART), Stock(START_BOOSTER1), Stock(START_BOOSTER2), Stock(START_BOOSTER3)}),
        ElementsAre(4, 2, 2, 1));
}

TEST_F(PreLevel, ABoosterIsDroppedWhenItsUnlimitedTimeEndsAndThenOffered) {
    LaunchWithStreak(16, 0, kBoosters);
    Resources().AddResourceInfiniteDuration(1, START_BOOSTER2);
    Open();
    // Unlimited time runs by the calendar clock, which Step does not stand in for. The step
    // afterwards lets the open popup notice that the time is over.
    clock.Advance(std::chrono::minutes(2));
    Step(1);
    // No longer free and none in stock, so the click leads to buying it.
    Click("SelectBoosterPopup/START_BOOSTER2");
    EXPECT_FALSE(IsOpen("SelectBoosterPopup"));
    EXPECT_TRUE(IsOpen("BuyToolBoosterPopup"));
}

TEST_F(PreLevel, WithoutAHeartNeitherButtonStartsAnything) {
    LaunchWithStreak(16, 0, kBoosters);
    // The amount is a change: the five hearts of a new player become none.
    Resources().SetResourceQuantity(-5, HEART);
    for (const char* button : {"SelectBoosterPopup/play", "SelectBoosterPopup/offer"}) {
        Open();
        Click(button);
        // Both buttons must give way to the popup for hearts. The video in particular may not be
        // shown first, since the level behind it could not be started.
        EXPECT_FALSE(IsOpen("SelectBoosterPopup") || IsOpen("AdSheet") || Flow().IsLevelStarted());
        Step(0.3);
        Click("AddHeartPopup/close");
    }
}

TEST_F(PreLevel, TheVideoCostsItsHeartOnlyWhenWatchedAndRunsOutEachDay) {
    LaunchWithStreak(16, 0, kBoosters);
    Open();
    Click("SelectBoosterPopup/offer");
    SkipAd(*this);
    EXPECT_EQ(Stock(HEART), 5);

    // The label counts the videos left, from 3/3 down to 1/3, while hearts go to 4, 3 and 2 and
    // the saved count of views goes up.
    for (const int views : {1, 2, 3}) {
        EXPECT_TRUE(ShowsText(QString("%1/3").arg(4 - views), "SelectBoosterPopup/offer"));
        Click("SelectBoosterPopup/offer");
        WatchAd(*this);
        EXPECT_THAT(Flow().boostersUsed, ElementsAre(START_BOOSTER1, START_BOOSTER2, START_BOOSTER3));
        EXPECT_EQ(Stock(HEART), 5 - views);
        EXPECT_EQ(Save().GetInt("PlaygameWithBoosters_AdViewsToday"), views);
        Flow().GoBackToHome();
        Step(3);
        Open();
    }
    EXPECT_FALSE(IsShown("SelectBoosterPopup/offer"));

    // Moves the clock into the next day, which brings the offer back.
    clock.Advance(std::chrono::hours(12));
    // At 10 the streak has reached the top tier and the offer disappears; 9 is the last streak
    // that still shows it.
    for (const int streak : {9, 10}) {
        Click("SelectBoosterPopup/close");
        Save().SetInt("Winstreak", streak);
        GetGame().Store().remoteConfig.WinStreakRewardType = kMovesAndDice;
        Open();
        EXPECT_EQ(IsShown("SelectBoosterPopup/offer"), streak == 9);
    }
    EXPECT_EQ(Save().GetString("PlaygameWithBoosters_LastAdViewDate"), "2026-01-08");
}

TEST_F(PreLevel, ThePopupSpellsOutTheTiersOfTheTableInUse) {
    LaunchWithStreak(16, 3, kBoosters);
    // The shipped tables share their tiers, so the second gets tiers of its own for a panel that read the
    // first to show.
    std::vector<RewardTier>& ownTiers = play.Level().winStreak->moveAndDice.rewards;
    for (const auto& [index, tier] : {std::pair{0, 3}, {1, 7}, {2, 12}})
        ownTiers.at(index).tier = tier;
    // Gives an empty string for an item that is not there, so the comparison fails with a readable
    // message instead of a crash.
    const auto picture = [this](const QString& path) {
        const QQuickItem* art = Find(path);
        return art ? art->property("name").toString() : QString();
    };
    using Tiers = std::array<const char*, 3>;
    const Tiers shipped{"2", "5", "10"};
    const Tiers own{"3", "7", "12"};
    // The first table comes round again at the end, to catch a popup that is filled once and then
    // keeps its old contents.
    for (const auto& [table, thumbnail, tiers] :
         {std::tuple{kBoosters, "art/winstreak/boosters_banner", shipped},
          {kMovesAndDice, "art/winstreak/bonus_banner", own},
          {kBoosters, "art/winstreak/boosters_banner", shipped}}) {
        GetGame().Store().remoteConfig.WinStreakRewardType = table;
        Open();
        const QString panel = "SelectBoosterPopup/initInfoStreakPopupPlaygame";
        EXPECT_EQ(picture(panel + "/imgThumbnail"), QString(thumbnail)) << table;
        // These are fixed names of items in the panel, not thresholds: the item tier4 shows 5 or
        // 7, depending on the table.
        const Tiers names{"tier2", "tier4", "tier6"};
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_TRUE(ShowsText(tiers[i], panel + "/" + names[i])) << table << " " << names[i];
        Click("SelectBoosterPopup/info");
        Step(0.3);
        EXPECT_EQ(picture("information/imgThumbnail"), QString(thumbnail)) << table;
        for (const char* threshold : tiers)
            EXPECT_TRUE(ShowsText(QString(threshold) + " Wins", "information")) << table << " " << threshold;
        Click("information/continue");
        Click("SelectBoosterPopup/close");
        Step(0.3);
    }
}

TEST_F(PreLevel, TheStreakExplanationLeadsBackToThePopup) {
    LaunchWithStreak(16, 3, kBoosters);
    Open();
    Click("SelectBoosterPopup/info");
    Step(0.3);
    EXPECT_TRUE(ShowsText("5 Wins"));
    // The explanation takes the place of the popup's controls until it is closed.
    EXPECT_FALSE(IsShown("SelectBoosterPopup/play"));
    Click("information/continue");
    EXPECT_TRUE(IsShown("SelectBoosterPopup/play"));
    EXPECT_FALSE(IsShown("information"));
}

TEST_F(PreLevel, UnlockGiftsAreGivenOnce) {
    LaunchAtLevel(3);
    ASSERT_TRUE(StepUntilShown("UnlockBoosterPopup"));
    Step(1);
    EXPECT_TRUE(ShowsText("UNLOCK Hammer"));
    Click("UnlockBoosterPopup/claim");
    // Called directly after the click, like a second tap on the button. The stock must stay at 2
    // and not become 4.
    play.Level().unlockBoosterIngamePopup->OnGet();
    EXPECT_EQ(Stock(TOOL_ITEM1), 2);
    Restart();
    // Three seconds without the popup count as proof that the gift is remembered across a restart.
    EXPECT_FALSE(StepUntilShown("UnlockBoosterPopup", 3));
    Quit();

    LaunchAtLevel(15);
    ASSERT_TRUE(StepUntilShown("UnlockBoosterPopup"));
    Step(1);
    Click("UnlockBoosterPopup/claim");
    // Two of each of the three starting boosters.
    EXPECT_EQ(Stock(START_BOOSTER1) + Stock(START_BOOSTER2) + Stock(START_BOOSTER3), 6);
    EXPECT_TRUE(Save().GetFlag("STATUS_RECEIVE_BOOSTER_STARTGAME"));
}

// Works without a window, which the constructor turns off before a test launches the game. These
// tests read the board and the counters instead of the screen.
class LevelOpening : public PreLevel {
protected:
    LevelOpening() { hasWindow = false; }

    /// Returns how many jelly pieces the boosters took.
    int StartWith(std::vector<ResourceType> boosters, const char* sketch) {
        Flow().ClearLevel();
        play.UseLevel(sketch);
        Flow().boostersUsed = std::move(boosters);
        play.Start();
        return 99 - Flow().GetObjectiveRemain(ObjectiveType::JELLY);
    }
};

TEST_F(LevelOpening, EachBoosterTakesItsShare) {
    // Boxes keep the blocks apart, so that no cascade follows.
    constexpr auto kSevenReds =
        ". . . . . . . . . . . . .\nrrrr #2 rrrr #2 rrrr #2 rrrr #2 rrrr #2 rrrr #2 rrr*";
    constexpr auto kAllDifferent = ". . .\nrrrr bbbb gggg\nyyyy oooo pppp";
    LaunchWithStreak(16, 0, kBoosters);

    // A block of one colour counts as a single piece: clearing the two right columns takes four
    // blocks and scores 4.
    EXPECT_EQ(StartWith({START_BOOSTER3}, kAllDifferent), 4);
    EXPECT_EQ(play.Board(), ". . .\nrrrr . .\nyyyy . .\n");
    EXPECT_EQ(StartWith({START_BOOSTER1}, kAllDifferent), 3);
    // Seven reds are on the board and the booster takes six of them.
    EXPECT_EQ(StartWith({START_BOOSTER2}, kSevenReds), 6);
    EXPECT_EQ(StartWith({START_BOOSTER4}, kAllDifferent), 0);
    // Alone, the first and third would take 3 and 4, but together the boosters cannot score more
    // than the six blocks there are.
    EXPECT_EQ(StartWith({START_BOOSTER1, START_BOOSTER2, START_BOOSTER3}, kAllDifferent), 6);
    EXPECT_EQ(play.Board(), ". . .\n. . .\n. . .\n");
    // With nothing to strike, the level must still start and count nothing.
    EXPECT_EQ(StartWith({START_BOOSTER1, START_BOOSTER2, START_BOOSTER3}, ". .\n. ."), 0);
}

TEST_F(LevelOpening, TargetsThatAreGoneByTheEndLeaveTheBoardSound) {
    LaunchWithStreak(16, 0, kBoosters);
    StartWith({START_BOOSTER1}, ". . .\n#0 @0rrbb ggg*");
    // The box and the green block are gone. The ice has broken too, but the block inside it
    // survives.
    EXPECT_EQ(play.Board(), ". . .\n. rrbb .\n");
    StartWith({START_BOOSTER2}, ". . .\nrrr* #1 rrrr");
    // Both reds are taken and the box between them keeps its level.
    EXPECT_EQ(play.Board(), ". . .\n. #1 .\n");
}

TEST_F(LevelOpening, BoostersCanBeCutShortAtAnyMoment) {
    LaunchWithStreak(16, 0, kBoosters);
    play.Start();
    const std::string untouched = play.Board();
    // Tries moments from 1 to 5.8 seconds in steps of 0.4, to interrupt the boosters at different
    // stages. After the replay none of their unfinished strikes may touch the new board, which
    // must equal that of a start without boosters.
    for (double moment = 1; moment < 6; moment += 0.4) {
        Flow().ClearLevel();
        Flow().boostersUsed = {START_BOOSTER1, START_BOOSTER2, START_BOOSTER3};
        Flow().StartLevel();
        Step(moment);
        Flow().ReplayLevel();
        Step(3);
        EXPECT_EQ(play.Board(), untouched);
        EXPECT_TRUE(play.Level().input->View());
    }
}

TEST_F(LevelOpening, StreakGiftsCountWhenTheyLand) {
    LaunchWithStreak(16, 0, kMovesAndDice);
    play.UseLevel(". .\n. .\nrrrr bbbb");
    // The tiers lie at 2, 5 and 10, and a streak between two of them gets the lower one's gift: 4
    // still gives 1.
    for (const auto& [streak, bonus] : {std::pair{1, 0}, {2, 1}, {4, 1}, {5, 2}, {10, 3}}) {
        Save().SetInt("Winstreak", streak);
        Flow().ReplayLevel();
        Step(1.3);
        // At 1.3 seconds the gift is still in flight and the count is the plain 20; by 1.45 it has
        // landed and is added.
        EXPECT_EQ(Flow().Moves(), 20);
        Step(0.15);
        EXPECT_EQ(Flow().Moves(), 20 + bonus);
        EXPECT_EQ(play.Level().dice->DiceCollected(), bonus);
    }

    // The loop leaves a streak of 10 behind, yet level 1 gets no gift for it.
    GetServices().user.SetCurrentLevel(1);
    Flow().ReplayLevel();
    Step(2);
    EXPECT_EQ(Flow().Moves(), 20);
}

TEST_F(LevelOpening, AFlyingBonusArrivesEvenInAPause) {
    LaunchAtLevel(16);
    // With game time stopped, the flight has to run on time that ignores the scale, or its
    // callbacks would never come.
    GetServices().scheduler.SetTimeScale(0);
    QStringList calls;
    Services& services = GetServices();
    // Built by hand from the services, so the flight can be timed without a level start around it.
    FlyingWinStreakBonusDice dice(
        {services.scheduler, services.vfx, services.decorationRandom, services.sound});
    dice.Play({{}, {0, 300}, {400, 800}, [&] { calls << "arrived"; }, [&] { calls << "shown"; }});
    // Two separate moments: the bonus has appeared by 1.3 seconds but not arrived, and by 2.05 it
    // has done both, once each.
    Step(1.3);
    EXPECT_THAT(calls, ElementsAre("shown"));
    Step(0.75);
    EXPECT_THAT(calls, ElementsAre("shown", "arrived"));
}

} // namespace
} // namespace brivane
