/*
 * Runs a race between the player and four bots, from the start of a match to its prize and the
 * next offer. Won levels move the player, while elapsed time or the player's losses move the bots
 * according to their rates. The tests set those rates to steer the result, and use EndLevels to
 * report results without going home or PlayLevel to return there, where the outcome is shown.
 * Restarts show what the save keeps.
 */
#include "LiveEventTest.h"

#include "framework/save/SaveLoadGameData.h"

namespace brivane {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class RaceEvent : public LiveEventTest {
protected:
    // Leaves a started match with its popup closed, so each test begins in the middle of an event.
    void SetUp() override {
        LaunchWithOnly("Race");
        Tap("RaceEventButton");
        Tap("RaceEventPopup/start");
        Tap("RaceEventPopup/close");
    }

    RaceEventController& Race() { return Live().race; }
    int Distance() { return Live().raceConfig.levelsRequired; }
    int FirstPrizeCoins() { return Live().raceConfig.topRewards[0].Rewards()[0].quantity; }
    // Gives all bots the same rates. Naming one rate leaves the others at their defaults.
    void SetRates(RaceEventBotConfig rates) { std::ranges::fill(Live().raceConfig.botConfigs, rates); }

    // Takes a pointer to a member, so that one helper reads levels or ranks, in the bots' own
    // order.
    std::vector<int> OfBots(int RaceEventBotData::*field) {
        std::vector<int> values;
        for (const RaceEventBotData& bot : Race().BotsData())
            values.push_back(bot.*field);
        return values;
    }

    void ExpectBadgesToMatchRanks() {
        for (const RaceEventPlayerItem& lane : Race().PopupEvent().Lanes()->Entries()) {
            const int rank = lane.property("rank").toInt();
            // Ranks 1 to 3 have a badge, so rank 2 expects art/kit/rank_2; rank 4, or 0 for no
            // rank, expects an empty name.
            EXPECT_EQ(lane.RankSprite(), rank >= 1 && rank <= 3 ? QString("art/kit/rank_%1").arg(rank) : "");
        }
    }
};

TEST_F(RaceEvent, BotsKeepTheirNamesAndCatchUpAfterARestart) {
    std::set<QString> names;
    for (int i = 0; i < kRaceBots; ++i)
        names.insert(Save().GetString(QString("RACE_EVENT_BOT_%1_NAME").arg(i)));
    // The set drops duplicates, so four entries mean four different names.
    EXPECT_EQ(names.size(), 4u);

    const auto lastCheck = [this] {
        return GetServices().save.GetDateValue(SaveKey::RACE_EVENT_LAST_BOT_CHECK_PROGRESS_TIME);
    };
    const auto eightSteps = 8 * Live().raceConfig.botProgressTime;
    const DateTime eighthStep = lastCheck() + eightSteps;
    // The extra minute is part of a ninth step. The saved time moves by whole steps only, so that
    // remainder still counts towards the next one.
    clock.Advance(eightSteps + 1min);
    Restart();
    // Set after the restart and before the popup opens, so that the missed steps are taken at the
    // certain rate.
    SetRates({.timeProgressRate = 1});
    Tap("RaceEventButton");
    EXPECT_THAT(OfBots(&RaceEventBotData::level), Each(8));
    EXPECT_EQ(lastCheck(), eighthStep);
    for (const QString& name : names)
        EXPECT_TRUE(ShowsText(name, "RaceEventPopup"));
}

TEST_F(RaceEvent, WinningShowsThePodiumPaysOnceAndLaterOffersARematch) {
    SetRates({});
    const int coins = Coins() + FirstPrizeCoins();
    EndLevels(true, Distance() - 1);
    PlayLevel(true);
    EXPECT_EQ(Save().GetInt("RACE_EVENT_PLAYER_RANK"), 1);
    EXPECT_THAT(OfBots(&RaceEventBotData::rank), ElementsAre(2, 3, 0, 0));
    EXPECT_FALSE(IsShown("RaceEventPopup/close"));

    ASSERT_TRUE(StepUntilShown("OpenChestPopup"));
    // The button to go on stays hidden until the chest has been dealt with.
    EXPECT_FALSE(IsShown("RaceEventPopup/continue"));
    Step(5);
    Tap("OpenChestPopup/continue");
    Tap("RaceEventPopup/continue");
    Restart();

    EndLevels(true);
    // Two wins after the match bring no popup; the third, below, offers the rematch.
    PlayLevel(true);
    EXPECT_FALSE(IsOpen("RaceEventPopup"));
    PlayLevel(true);
    EXPECT_TRUE(IsShown("RaceEventPopup/start"));
    EXPECT_EQ(Coins(), coins);
}

TEST_F(RaceEvent, BotsFinishingTogetherWearTheirRanksAndLeaveThePlayerNothing) {
    SetRates({.playerLoseProgressRate = 1});
    const int coins = Coins();
    EndLevels(false, Distance());
    // Takes back the bots' step for the last loss, which leaves them one short of the finish and
    // the match still open.
    Race().OnPlayerContinueLevel();
    EXPECT_THAT(OfBots(&RaceEventBotData::level), Each(Distance() - 1));
    EXPECT_FALSE(Race().IsMatchEnded());

    PlayLevel(false);
    const std::vector<int> ranks = OfBots(&RaceEventBotData::rank);
    // All four arrive on the same loss, yet no rank is shared; which bot gets which is left open.
    EXPECT_THAT(ranks, UnorderedElementsAre(1, 2, 3, 4));
    ExpectBadgesToMatchRanks();
    ASSERT_TRUE(StepUntilShown("RaceEventPopup/continue"));
    EXPECT_FALSE(IsOpen("OpenChestPopup"));
    EXPECT_EQ(Coins(), coins);
}

TEST_F(RaceEvent, TheWinnerStillWearsFirstPlaceAfterARestart) {
    SetRates({});
    EndLevels(true, Distance());
    Restart();
    // The player has won but stands in the middle of this list, so a position in it is not a
    // finishing place. The badges are checked on the lanes instead.
    EXPECT_THAT(Race().GetCurrentRanks(), ElementsAre(0, 1, RaceEventController::kPlayer, 2, 3));
    Tap("RaceEventButton");
    ExpectBadgesToMatchRanks();
}

TEST_F(RaceEvent, AMatchLeftPastTheEndCanBeShownButIsNotResumedByTheNextOpening) {
    EndLevels(true);
    const QString rival = Race().BotsData()[0].botName;
    clock.Advance(Live().raceConfig.duration);
    Restart();
    Race().OpenEventPopup();
    Step(0.4);
    EXPECT_TRUE(ShowsText(rival, "RaceEventPopup"));
    Tap("RaceEventPopup/close");

    clock.Advance(std::chrono::days{200});
    PlayLevel(false);
    EXPECT_TRUE(IsShown("RaceEventPopup/start"));
    EndLevels(true);
    // Had the old match been resumed, its one win would make this the second.
    EXPECT_EQ(Race().CurrentLevel(), 1);
    EXPECT_EQ(Race().CountPlayerWin(), 1);
}

TEST_F(RaceEvent, APrizeNeverShownIsPaidAtTheNextOpening) {
    SetRates({});
    const int coins = Coins() + FirstPrizeCoins();
    EndLevels(true, Distance());
    // The first return pays the prize although no popup ever showed it; the second proves that it
    // is not paid again.
    for (int absence = 0; absence < 2; ++absence) {
        clock.Advance(std::chrono::days{200});
        Restart();
        EXPECT_EQ(Coins(), coins);
    }
}

} // namespace
} // namespace brivane
