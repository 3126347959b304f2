/*
 * Checks the Streak Tower event, in which consecutive wins raise a streak and each floor reached
 * offers a prize. A loss drops the current streak but not the best one, and continuing the level
 * takes that loss back. The tests compare popup, controller and save, also across restarts and
 * into a later opening.
 */
#include "LiveEventTest.h"

namespace brivane {
namespace {

class WinStreakEvent : public LiveEventTest {
protected:
    void SetUp() override { LaunchWithOnly("Streak Tower"); }

    WinStreakEventController& Tower() { return Live().tower; }
};

TEST_F(WinStreakEvent, AFallKeepsThePrizesReachedAndEachIsClaimedOnce) {
    EndLevels(true, 6);
    Tap("WinStreakEventButton");
    EXPECT_EQ(Tower().PopupEvent().Pose(), "move");
    Tap("WinStreakEventPopup/close");
    EndLevels(false);
    Tap("WinStreakEventButton");
    EXPECT_EQ(Tower().PopupEvent().Pose(), "fall");
    EXPECT_THAT(Texts("WinStreakEventPopup/best"), testing::UnorderedElementsAre("Best:", "6"));
    EXPECT_THAT(Texts("WinStreakEventPopup/current"), testing::UnorderedElementsAre("Current:", "0"));
    Step(2);
    EXPECT_EQ(Tower().PopupEvent().PlayerHeight()->Value(), 0);
    EXPECT_FALSE(IsShown("floor7/claim"));

    // Adds a single prize to the balance before the two taps, so a second payment would break the
    // final comparison.
    const int coins = Coins() + Live().towerConfig.RewardOfFloor(3).Rewards()[0].quantity;
    Tap("floor3/claim");
    Tap("floor3/claim");
    EXPECT_FALSE(IsOpen("RewardPopup"));
    Restart();
    EXPECT_EQ(Save().GetInt("WINSTREAK_EVENT_REWARD_3"), 1);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(WinStreakEvent, TheTopIsKeptUntilTheNextOpeningClearsEverything) {
    const int top = Tower().HighestPossibleStreak();
    EndLevels(true, 2);
    EndLevels(false);
    Tower().OnPlayerContinueLevel();
    EXPECT_EQ(Tower().CurrentStreak(), 2);
    // These wins come on top of a streak of 2, so the streak has to stop at the top; the loss that
    // follows no longer resets it.
    EndLevels(true, top);
    EndLevels(false);
    EXPECT_EQ(Save().GetInt("WINSTREAK_EVENT_CURRENT_STREAK"), top);

    Tap("WinStreakEventButton");
    Step(5);
    Tap(QString("floor%1/claim").arg(top));
    EXPECT_TRUE(IsOpen("RewardPopup"));

    clock.Advance(std::chrono::days{200});
    Restart();
    EXPECT_EQ(Tower().HighestStreak(), 0);
    // The default of -1 makes sure that the flag was stored as 0 and not merely missing.
    EXPECT_EQ(Save().GetInt(QString("WINSTREAK_EVENT_REWARD_%1").arg(top), -1), 0);
}

TEST_F(WinStreakEvent, AContinueUndoesOnlyALossTheTowerHeard) {
    EndLevels(true, 4);
    EndLevels(false);
    EndLevels(true, 2);
    // A loss after the end, and a clock set back before the continue.
    clock.Advance(std::chrono::days{200});
    EndLevels(false);
    clock.Advance(-std::chrono::days{200});
    ContinueLevel();
    // The first loss fell from 4. Had that value outlived the later wins, this continue would
    // bring back 4 instead of leaving 2.
    EXPECT_EQ(Tower().CurrentStreak(), 2);

    EndLevels(false);
    ContinueLevel();
    // The first continue has used up the loss, so a second one changes nothing.
    ContinueLevel();
    EXPECT_EQ(Tower().CurrentStreak(), 2);
}

} // namespace
} // namespace brivane
