/*
 * Puts the piggy bank, season pass, weekly tasks, lucky wheel and endless treasure into chosen
 * states and snapshots their popups. Progress is made partly through the controllers and partly by
 * writing save values while the game runs. Such writes come before the popup is shown again, so
 * that it opens with them.
 */
#include "Gallery.h"

#include "events/EventsModule.h"
#include "support/StoreActions.h"

namespace brivane {
namespace {

class ProgressionsGallery : public Gallery {
protected:
    Progressions& Features() { return GetGame().Events().progressions; }

    void SnapAfter(double seconds, const QString& name) {
        Step(seconds);
        Snap(name);
    }
};

TEST_F(ProgressionsGallery, PiggyBankPopup) {
    Save().SetInt("PIGGYBANK_COIN", 1850);
    LaunchAtLevel(5);
    Features().piggyBank.popup.Show();
    SnapAfter(0.5, "PiggyBankPopup");

    Save().SetInt("PIGGYBANK_TIER", 2);
    // These coins go on top of the 1850 saved above, for the picture of a full bank.
    Features().piggyBank.AddCoinToPiggyBank(8000);
    SnapAfter(0.6, "PiggyBankPopup-full");
}

TEST_F(ProgressionsGallery, SeasonPass) {
    LaunchAtLevel(1000);
    BPController& pass = Features().seasonPass;
    pass.IncreasePoint(42);
    pass.TryClaimReward(0, false);
    // The reward was claimed through the controller and not in the popup, so the popup is told to
    // read its data again before it is shown.
    pass.popup.RecheckData();
    pass.ShowPopup();
    SnapAfter(2.5, "PopupSeasonPass");

    Click("activate");
    SnapAfter(0.5, "PopupBuyBP");
    Click("PopupBuyBP/buy");
    ConfirmPurchase(*this);
    SnapAfter(1.2, "PopupBuyBPSuccess");
    Click("PopupBuyBPSuccess/continue");

    pass.IncreasePoint(1980);
    Save().SetInt("SEASON_PASS_LAST_LEVEL", pass.LastLevel());
    Save().SetInt("SEASON_PASS_CURRENT_BANK_GAIN", 300);
    // The popup is closed and shown again to take up the points and saved values set above; it is
    // then scrolled by a direct call.
    pass.popup.Hide();
    pass.ShowPopup();
    Step(0.3);
    pass.popup.OnScrolled(32);
    SnapAfter(0.1, "PopupSeasonPass-bank");
}

TEST_F(ProgressionsGallery, WeeklyTaskPopup) {
    LaunchAtLevel(1000);
    WeeklyTaskController& weekly = Features().weeklyTasks;
    // Wins 0 to 2 are hard and wins 1 to 5 are on a streak. In sum that is 3 hard wins, 5 on a
    // streak, 66 moves left and 420 jellies.
    for (int win = 0; win < 6; ++win)
        weekly.CountWin({.isHard = win<3, .isOnStreak = win> 0, .movesLeft = 11, .jelliesCollected = 70});
    weekly.popup.Show();
    SnapAfter(1.3, "WeeklyTaskPopup-completing");
    Save().SetFlag("WEEKLY_TASK_REWARD_0_CLAIMED", true);
    weekly.popup.Show();
    SnapAfter(0.5, "WeeklyTaskPopup");
}

TEST_F(ProgressionsGallery, LuckyWheelPopup) {
    LaunchAtLevel(10000);
    Features().luckyWheel.AddPoints(12);
    SnapAfter(0.1, "LuckyWheelMenuButton");
    Click("LuckyWheelMenuButton");
    SnapAfter(0.5, "LuckyWheelPopup");
}

TEST_F(ProgressionsGallery, EndlessTreasurePopup) {
    LaunchAtLevel(1000);
    Features().endlessTreasure.OpenPopup();
    SnapAfter(0.2, "EndlessTreasurePopup");
    // Setting the current bundle to the number of bundles leaves none to offer, which gives the
    // finished state without claiming them one by one.
    Save().SetInt("ENDLESS_TREASURE_CURRENT_BUNDLE", Features().endlessTreasure.MaxBundles());
    Features().endlessTreasure.OpenPopup();
    SnapAfter(0.2, "EndlessTreasurePopup-finished");
}

} // namespace
} // namespace brivane
