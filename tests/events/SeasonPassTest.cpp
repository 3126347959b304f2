/*
 * Follows a season from its first points to its end and the start of the next. IncreasePoint turns
 * points into levels, levels open rewards in a free and a premium lane, and past the last level
 * the points fill a bank that needs the premium pass. The clock drives the rest: bank income is
 * added at start-up, and the end of a season pays it out and clears levels, claims and the pass.
 * Other tests damage the saved date or the point table and watch the server's messages.
 */
#include "ProgressionsTest.h"

#include "net/protocol/CCommon.h"
#include "support/TestServer.h"

namespace brivane {
namespace {

using namespace std::chrono_literals;

class SeasonPass : public ProgressionsTest {
protected:
    BPController& Pass() { return Features().seasonPass; }

    int PointsToLastLevel() {
        // Starts below zero by the points already held, because they count towards the current
        // level.
        int points = -Pass().BPPoint();
        for (int level = Pass().BPLevel(); level < Pass().LastLevel(); ++level)
            points += Pass().RequiredPoint(level);
        return points;
    }
};

TEST_F(SeasonPass, RewardsAreClaimedOnceAndPremiumOpensTheOtherLane) {
    LaunchAtLevel(1000);
    EXPECT_EQ(Save().GetString("SEASON_PASS_EXPIRE_DATE"), "02/06/2026 00:00:00");
    // Takes the hearts from 5 to 3, so that a cancelled purchase, which leaves 3, can be told from
    // a paid one, which fills them to the premium cap of 8.
    GetServices().resources.SetResourceQuantity(-2, ResourceType::HEART);
    const int coins = Coins();

    Open("SeasonPassMenuButton");
    // Row 0 is open at level 0 in the free lane only; row 1 has yet to be reached.
    EXPECT_FALSE(IsShown("row0/premium/claim") || IsShown("row1/free/claim"));
    Click("row0/free/claim");
    EXPECT_TRUE(Save().GetFlag("BP_REWARD_FREE_0"));
    EXPECT_FALSE(Pass().TryClaimReward(0, false));
    EXPECT_EQ(Coins(), coins + 50);

    Click("PopupSeasonPass/activate");
    Step(0.3);
    Click("PopupBuyBP/buy");
    CancelPurchase(*this);
    EXPECT_EQ(Hearts(), 3);
    Click("PopupBuyBP/buy");
    ConfirmPurchase(*this);
    EXPECT_EQ(Hearts(), 8);
    CloseReward("PopupBuyBPSuccess");

    EXPECT_FALSE(IsShown("PopupSeasonPass/activate"));
    Click("row0/premium/claim");
    EXPECT_TRUE(GetServices().resources.IsResourceCurrentlyInfinite(ResourceType::HEART));
    Click("row1/free");
    EXPECT_TRUE(IsOpen("ChestInfoBubble"));
}

TEST_F(SeasonPass, ReplaysOnlyTheProgressSinceItWasLastShown) {
    LaunchAtLevel(1000);
    // Pays for level 0 with 10 and level 1 with 20, and leaves 7 of the 20 that level 2 asks for.
    Pass().IncreasePoint(10 + 20 + 7);
    Open("SeasonPassMenuButton");
    for (const char* level : {"0", "1", "2"}) {
        EXPECT_TRUE(ShowsText(level, "points/level"));
        Step(0.6);
    }
    EXPECT_TRUE(ShowsText("7/20", "PopupSeasonPass/points"));

    Pass().IncreasePoint(300);
    Restart();
    Open("SeasonPassMenuButton");
    // The replay starts from the level last shown, not from 0, and that mark outlives the restart.
    EXPECT_TRUE(ShowsText("2", "points/level"));
    Step(6);
    const QString reached = QString("row%1/free/claim").arg(Pass().BPLevel());
    Click(reached);
    EXPECT_FALSE(IsShown(reached));

    // With no news, it goes back up to the first reward that is waiting.
    Click("PopupSeasonPass/close");
    Open("SeasonPassMenuButton");
    Step(1.5);
    Click("row0/free/claim");
    EXPECT_TRUE(Save().GetFlag("BP_REWARD_FREE_0"));

    // Scrolls away from the top and leaves the popup open while the season turns over. It must
    // then reset on screen, with row 0 claimable again although it was claimed above.
    Drag({270, 900}, {270, 400});
    Step(2);
    Pass().ShowPopup();
    Step(1);
    Skip(30 * 24h);
    EXPECT_TRUE(ShowsText("0/10", "PopupSeasonPass/points"));
    EXPECT_TRUE(IsShown("row0/free/claim"));
}

TEST_F(SeasonPass, PointsPastTheLastLevelFillOnlyAPremiumBank) {
    hasWindow = false;
    LaunchAtLevel(1000);
    const int deposit = Pass().PointRequiredToDeposit();
    // Without the premium pass the surplus is dropped, not kept for a later purchase.
    Pass().IncreasePoint(PointsToLastLevel() + 3 * deposit);
    EXPECT_EQ(std::pair(Pass().BankDeposit(), Pass().BPPoint()), std::pair(0, 0));

    Pass().OnBuyPremiumPass();
    // Two full deposits put 200 each in the bank and 7 points remain; the negative amount that
    // follows is ignored.
    Pass().IncreasePoint(2 * deposit + 7);
    Pass().IncreasePoint(-5);
    EXPECT_EQ(std::pair(Pass().BankDeposit(), Pass().BPPoint()), std::pair(400, 7));
    // Adding INT_MAX to the 7 points held must not overflow. The bank stops at 5000 with its point
    // bar full, and one more point changes nothing.
    for (const int points : {INT_MAX, 1}) {
        Pass().IncreasePoint(points);
        EXPECT_EQ(std::pair(Pass().BankDeposit(), Pass().BPPoint()), std::pair(5000, deposit));
    }
}

TEST_F(SeasonPass, TheBankEarnsAtStartUpAndPaysWhenTheSeasonEnds) {
    hasWindow = false;
    LaunchAtLevel(1000);
    Pass().OnBuyPremiumPass();
    Pass().IncreasePoint(PointsToLastLevel() + 10 * Pass().PointRequiredToDeposit());
    Pass().TryClaimReward(1, true);
    const int coins = Coins();

    // Income is added at start-up, so the running game still shows 0. The restart then pays three
    // whole days at 100.
    Skip(3 * 24h + 20h);
    EXPECT_EQ(Pass().CurrentBankGain(), 0);
    Restart();
    EXPECT_EQ(Pass().CurrentBankGain(), 300);
    // The 20 hours left over from before are not carried on, so these 20 do not complete a day.
    clock.Advance(20h);
    Restart();
    EXPECT_EQ(Pass().CurrentBankGain(), 300);

    // This passes two season ends. The expiry moves on by whole seasons of 30 days, from February
    // 6 to April 7, and is not counted from the current day.
    Skip(65 * 24h);
    EXPECT_EQ(Save().GetString("SEASON_PASS_EXPIRE_DATE"), "04/07/2026 00:00:00");
    // The income of 300 is paid, not the deposit that earned it.
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_EQ(Hearts(), 5);
    EXPECT_EQ(Pass().BPLevel(), 0);
    EXPECT_EQ(Pass().BankDeposit(), 0);
    EXPECT_FALSE(Save().GetFlag("BP_REWARD_PREMIUM_1"));
    EXPECT_TRUE(Pass().IsPremiumPassAvailableForPurchase());
}

TEST_F(SeasonPass, ADamagedClaimDateHoldsNoBankStill) {
    hasWindow = false;
    LaunchAtLevel(1000);
    Pass().OnBuyPremiumPass();
    Pass().IncreasePoint(PointsToLastLevel() + 10 * Pass().PointRequiredToDeposit());
    // 100 a day on this deposit.
    int gain = 0;
    for (const QString damage : {"not a date", "12/31/9999 23:59:59"}) {
        // The game is closed first, so that the next launch reads the damaged value.
        Quit();
        Save().SetString("SEASON_PASS_LAST_INCOME_CLAIM", damage);
        Launch();
        EXPECT_EQ(Pass().CurrentBankGain(), gain) << damage.toStdString();
        clock.Advance(2 * 24h);
        Restart();
        // The damaged date is replaced at the launch above and keeps the earlier gain. Two days
        // later income is flowing again, so the total goes from 0 to 200 and then to 400.
        EXPECT_EQ(Pass().CurrentBankGain(), gain += 200) << damage.toStdString();
    }
}

TEST_F(SeasonPass, TheServerHearsOfThePurchaseAndOfTheSeasonsEnd) {
    hasWindow = false;
    TestServer server(*this);
    LogIn(*this);
    Pass().OnBuyPremiumPass();
    server.Settle();
    Skip(30 * 24h);
    server.Settle();

    std::vector<int> owned;
    // The first number in the packet tells whether the pass is owned: 1 after the purchase, 0 once
    // the season has ended.
    for (CPacket& request : server.Requests(MT_UPDATE_BATTLEPASS))
        owned.push_back(request.ReadInt());
    // The first season's start is reported too, if the connection happens to be up by then.
    EXPECT_THAT(owned, testing::AnyOf(testing::ElementsAre(1, 0), testing::ElementsAre(0, 1, 0)));
}

TEST_F(SeasonPass, HeartsEarnedWhileAwayFillThePremiumCap) {
    hasWindow = false;
    LaunchAtLevel(1000);
    Pass().OnBuyPremiumPass();
    // From the premium cap of 8 this leaves 2. Five hearts at 15 minutes each make 7, more than
    // the ordinary cap of 5 would allow.
    GetServices().resources.SetResourceQuantity(-6, ResourceType::HEART);
    Quit();
    clock.Advance(5 * 15min);
    Launch();
    EXPECT_EQ(Hearts(), 7);
}

TEST_F(SeasonPass, ThePointTableMayBeUntidyButAMalformedOneClosesThePass) {
    hasWindow = false;
    LaunchAtLevel(1000);
    // One row short of a full table, which needs a further row for the bank deposit. The blank
    // line and the space after the comma are accepted.
    const QString allButLast = "Level,Points\r\n\r\n" + QString("0, 25\r\n").repeated(Pass().LastLevel());

    for (const QString& table :
         {QString(), allButLast, allButLast + "30", allButLast + "30,x", allButLast + "30,0"}) {
        Pass().LoadSeasonTokenMileStone(table);
        EXPECT_TRUE(log.TakeError("point table"));
        Pass().CheckUnlockSeasonPass();
        // Points offered while the pass is closed must leave no trace, which the count after the
        // good table shows.
        Pass().IncreasePoint(1000);
        EXPECT_FALSE(HomeButton("SeasonPassMenuButton").IsActive());
    }

    Pass().LoadSeasonTokenMileStone(allButLast + "30,9\r\n\n");
    // At 25 a level, 60 points make two levels and leave 10. The last row, 9, is the price of a
    // deposit.
    Pass().IncreasePoint(60);
    EXPECT_EQ(std::pair(Pass().BPLevel(), Pass().BPPoint()), std::pair(2, 10));
    EXPECT_EQ(Pass().PointRequiredToDeposit(), 9);
}

} // namespace
} // namespace brivane
