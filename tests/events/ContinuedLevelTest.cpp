/*
 * Checks that a level which fails and is then continued counts in the live events by its final
 * result alone. The first fixture gives four events some progress and records it in before; each
 * case then fails the same small level, takes one Path from the popup and compares the new
 * Standing with the old. The second fixture runs only the island and checks that a continue does
 * not touch what was decided earlier.
 */
#include "LiveEventTest.h"

#include "store/StoreModule.h"
#include "support/LevelPlayer.h"
#include "support/StoreActions.h"

namespace brivane {
namespace {

using enum ObjectiveType;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

/// One wasted move fails it; a red block dropped on the red one wins it.
constexpr auto kOneRed = ". . .\n. . .\n. . .\nrrrr . .";

/// What a failed level comes to, however the player goes on from the failure popup.
enum class Outcome { Won, Lost, Nothing };

// What the player does after the first failure; the test's switch plays the steps.
enum class Path {
    VideoContinueThenWin,
    CoinContinueThenLossDeclined,
    TwoContinuesThenWin,
    Declined,
    VideoSkippedThenDeclined,
    ContinueThenKill,
    ContinueThenGiveUp,
};

struct Ending {
    const char* name;
    Path path;
    Outcome outcome;
};

// GoogleTest finds this through the type's namespace and prints the name rather than the raw bytes
// of the Ending.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

/// All four events run at once, each with some progress, and hear one level that fails.
class ContinuedLevel : public LiveEventTest, public testing::WithParamInterface<Ending> {
protected:
    void SetUp() override {
        LaunchAtLevel(kUnlockLevel);
        // The scheduler opens three; the fourth is opened by hand.
        Live().potion.OpenEvent();
        for (EventController* event : Events())
            ASSERT_TRUE(event->IsEventActive());
        Live().race.StartEvent();
        Live().race.PopupEvent().Hide();
        Live().island.StartEvent();
        Live().island.PopupEvent().Hide();
        // Bots move only when the player loses, and each then moves.
        std::ranges::fill(Live().raceConfig.botConfigs, RaceEventBotConfig{.playerLoseProgressRate = 1});
        GetGame().Store().ads.bonusGoldAds = 0;
        // Two wins give the events something to lose; without them a reset to 0 and no change
        // would look the same.
        EndLevels(true, 2);
        before = Now();
    }

    std::vector<EventController*> Events() {
        LiveEvents& live = Live();
        return {&live.race, &live.island, &live.tower, &live.potion};
    }

    struct Standing {
        int racer = 0;
        std::vector<int> bots;
        int islandStage = 0;
        int islandPlayers = 0;
        int floor = 0;
        int potionPoints = 0;
    };

    Standing Now() {
        LiveEvents& live = Live();
        Standing now{.racer = live.race.CurrentLevel(),
                     .islandStage = live.island.CurrentLevel(),
                     .islandPlayers = live.island.PlayersLeft(),
                     .floor = live.tower.CurrentStreak(),
                     .potionPoints = live.potion.PotionPoint()};
        for (const RaceEventBotData& bot : live.race.BotsData())
            now.bots.push_back(bot.level);
        return now;
    }

    /// The level fails on its one move and offers more.
    void Fail() {
        // bbbb in column 2 touches no blue and spends the only move, and rrrr is then next in hand
        // for a win.
        play.UseLevel(kOneRed, {.moves = 1, .objectives = {{JELLY, 2}}, .presets = {"bbbb", "rrrr"}});
        play.Start();
        play.Drop(2);
        play.WaitFor("PopupOutOfMove");
    }
    void RunOutOfMoves() {
        // Taking the moves away, rather than playing them, keeps the red block in hand for WinIt.
        play.Level().game->AddMove(-play.Level().game->Moves());
        play.WaitFor("PopupOutOfMove");
    }
    void ContinueForCoins() {
        // One continue costs 1500: the kill case finds 0 coins left after it. The argument is 1500
        // less the coins already held.
        GetServices().resources.SetCoinQuantity(1500 - GetServices().resources.GetCoinQuantity());
        Click("PopupOutOfMove/coin");
        Step(0.2);
        ASSERT_FALSE(play.Level().game->IsLevelOver());
    }
    void ContinueForVideo() {
        Click("PopupOutOfMove/video");
        WatchAd(*this);
        ASSERT_FALSE(play.Level().game->IsLevelOver());
    }
    void WinIt() {
        play.Drop(0);
        play.WaitFor("UIWin");
    }
    void Decline() {
        Click("PopupOutOfMove/close");
        play.WaitFor("UILose");
    }

    // A win moves the player on in each event. A loss moves the bots and sends island and tower
    // back to 0, while racer and potion points stay. Nothing leaves the standing as recorded.
    void ExpectStanding(Outcome outcome) {
        const Standing now = Now();
        // The bots move one step per loss, so a level that failed twice and was counted twice
        // would show 2.
        const int bots = outcome == Outcome::Lost ? 1 : 0;
        EXPECT_EQ(now.racer, before.racer + (outcome == Outcome::Won)) << "the race";
        EXPECT_THAT(now.bots, Each(bots)) << "the race's bots";
        const int stage = outcome == Outcome::Won    ? before.islandStage + 1
                          : outcome == Outcome::Lost ? 0
                                                     : before.islandStage;
        EXPECT_EQ(now.islandStage, stage) << "the island";
        // Players drop out after a win as well as a loss. A level counted twice would cost at
        // least 20 and miss the range.
        if (outcome == Outcome::Nothing)
            EXPECT_EQ(now.islandPlayers, before.islandPlayers) << "the island";
        else
            EXPECT_THAT(before.islandPlayers - now.islandPlayers, AllOf(Ge(10), Le(15))) << "the island";
        const int floor = outcome == Outcome::Won    ? before.floor + 1
                          : outcome == Outcome::Lost ? 0
                                                     : before.floor;
        EXPECT_EQ(now.floor, floor) << "the tower";
        const int points = outcome == Outcome::Won ? Live().potionConfig.pointsPerWin : 0;
        EXPECT_EQ(now.potionPoints, before.potionPoints + points) << "potion craft";
    }

    LevelPlayer play{*this};
    Standing before;
};

TEST_P(ContinuedLevel, CountsAsItsLastResultAlone) {
    Fail();
    switch (GetParam().path) {
    case Path::VideoContinueThenWin:
        ContinueForVideo();
        WinIt();
        break;
    case Path::CoinContinueThenLossDeclined:
        ContinueForCoins();
        RunOutOfMoves();
        Decline();
        break;
    case Path::TwoContinuesThenWin:
        ContinueForCoins();
        RunOutOfMoves();
        ContinueForVideo();
        WinIt();
        break;
    case Path::Declined:
        Decline();
        break;
    case Path::VideoSkippedThenDeclined:
        // A skipped ad grants no continue, so the popup is still there to be closed.
        Click("PopupOutOfMove/video");
        SkipAd(*this);
        Decline();
        break;
    case Path::ContinueThenKill:
        ContinueForCoins();
        StepFrame();
        // After the restart the coins are still spent, but the failure before the continue must
        // not come back as a loss.
        Kill();
        Launch();
        EXPECT_EQ(GetServices().resources.GetCoinQuantity(), 0);
        break;
    case Path::ContinueThenGiveUp:
        ContinueForVideo();
        Click("PopupSetting/settings");
        Step(0.5);
        Click("PopupSetting/quit");
        play.WaitFor("PopupQuit");
        Click("PopupQuit/giveUp");
        EXPECT_FALSE(play.Level().game->IsLevelStarted());
        break;
    }
    ExpectStanding(GetParam().outcome);
}

// The prefix is empty and the last argument names the cases, so each name must be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , ContinuedLevel,
    testing::Values(Ending{"VideoContinueThenWin", Path::VideoContinueThenWin, Outcome::Won},
                    Ending{"CoinContinueThenLossDeclined", Path::CoinContinueThenLossDeclined, Outcome::Lost},
                    Ending{"TwoContinuesThenWin", Path::TwoContinuesThenWin, Outcome::Won},
                    Ending{"Declined", Path::Declined, Outcome::Lost},
                    Ending{"VideoSkippedThenDeclined", Path::VideoSkippedThenDeclined, Outcome::Lost},
                    // Like any level left unfinished, these count for nothing.
                    Ending{"ContinueThenKill", Path::ContinueThenKill, Outcome::Nothing},
                    Ending{"ContinueThenGiveUp", Path::ContinueThenGiveUp, Outcome::Nothing}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

/// A match already decided when a level fails, which its continue must leave as it is.
class DecidedIsland : public LiveEventTest {
protected:
    void SetUp() override {
        LaunchWithOnly("Treasure Island");
        Island().StartEvent();
        Island().PopupEvent().Hide();
    }

    // Stage and players are taken before the level, so this catches a change made by the failure
    // as well as a continue that undoes too much.
    void ExpectAContinueToKeepIt() {
        const int stage = Island().CurrentLevel();
        const int players = Island().PlayersLeft();
        play.UseLevel(kOneRed, {.moves = 1, .objectives = {{JELLY, 2}}, .presets = {"bbbb", "rrrr"}});
        play.Start();
        play.Drop(2);
        play.WaitFor("PopupOutOfMove");
        GetServices().resources.SetCoinQuantity(1500);
        Click("PopupOutOfMove/coin");
        Step(0.2);
        EXPECT_EQ(Island().CurrentLevel(), stage);
        EXPECT_EQ(Island().PlayersLeft(), players);
    }

    TreasureIslandEventController& Island() { return Live().island; }

    LevelPlayer play{*this};
};

TEST_F(DecidedIsland, AWinNotYetShownIsNotUndone) {
    // Winning kIslandStages levels in a row decides the match.
    EndLevels(true, kIslandStages);
    ASSERT_TRUE(Island().IsMatchWon());
    ExpectAContinueToKeepIt();
}

TEST_F(DecidedIsland, ALossOfAnEarlierLevelIsNotBoughtBack) {
    EndLevels(true, 2);
    // This loss belongs to a level already over, so the later continue must not restore the stage
    // reached before it.
    EndLevels(false);
    ExpectAContinueToKeepIt();
}

} // namespace
} // namespace brivane
