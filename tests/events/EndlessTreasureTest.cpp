/*
 * Plays through a chain of rewards, link by link, on a level-1000 save. The tests act through the
 * popup or the controller, then compare the saved link index with the coins gained, since a claim
 * has to move both together. Time passes only as the tests advance the clock, which lets them land
 * exactly on a period's end.
 */
#include "ProgressionsTest.h"

#include "framework/requests/HomeRequests.h"
#include "platform/Platform.h"

namespace brivane {
namespace {

using namespace std::chrono_literals;

class EndlessTreasure : public ProgressionsTest {
protected:
    // Links count from 0, and links 0 and 1 are free.
    static constexpr int kFirstPaidLink = 2;

    EndlessTreasureController& Endless() { return Features().endlessTreasure; }
    int Link() { return Save().GetInt("ENDLESS_TREASURE_CURRENT_BUNDLE", 0); }
};

TEST_F(EndlessTreasure, LinksAreTakenInOrder) {
    LaunchAtLevel(1000);
    const int coins = Coins();
    Open("EndlessTreasureMenuButton");
    Click("link1/claim");
    Step(0.2);
    EXPECT_TRUE(ShowsText("Claim the previous reward first!"));
    EXPECT_EQ(Link(), 0);

    // The second click on the same spot must not take another link: after link 0 the index is 1,
    // not 2.
    for (const int link : {0, 1}) {
        const QPoint front = CentreOf(QString("link%1/claim").arg(link));
        ClickAt(front);
        ClickAt(front);
        Click("EndlessTreasurePopup/close");
        Step(0.6);
        EXPECT_EQ(Link(), link + 1);
    }
    // A cancelled purchase leaves the index at 2 and pays nothing; the retry adds 900 to the free
    // links' 50.
    Click("link2/claim");
    CancelPurchase(*this);
    EXPECT_EQ(std::pair(Link(), Coins()), std::pair(2, coins + 50));
    Click("link2/claim");
    ConfirmPurchase(*this);
    EXPECT_EQ(std::pair(Link(), Coins()), std::pair(3, coins + 950));

    for (const char* claim : {"link3/claim", "link4/claim", "link5/claim"}) {
        Step(0.6);
        Click(claim);
    }
    EXPECT_TRUE(IsOpen("OpenChestPopup"));
}

TEST_F(EndlessTreasure, APeriodCountsFromMidnightAndRestartsTheChainAfterTheCoolDown) {
    hasWindow = false;
    LaunchAtLevel(1000);
    EXPECT_EQ(Save().GetString("ENDLESS_TREASURE_ENDTIME"), "01/09/2026 00:00:00");
    Endless().TryReceiveBundle();

    // From noon on the 7th, 36 hours reach the end at midnight on the 9th. The next period opens
    // 24 hours later, on the 10th, and ends two days on, on the 12th. Until then the index stays
    // at 1.
    Skip(36h);
    EXPECT_FALSE(HomeButton("EndlessTreasureMenuButton").IsActive());
    clock.Advance(23h);
    GetServices().home.EnterHome();
    EXPECT_FALSE(Endless().IsActive());
    EXPECT_EQ(Link(), 1);

    clock.Advance(1h);
    GetServices().home.EnterHome();
    EXPECT_TRUE(HomeButton("EndlessTreasureMenuButton").IsActive());
    EXPECT_EQ(Save().GetString("ENDLESS_TREASURE_ENDTIME"), "01/12/2026 00:00:00");
    EXPECT_EQ(Link(), 0);
}

TEST_F(EndlessTreasure, NoPurchaseStartsAfterTheEndButOneUnderWayIsPaid) {
    LaunchAtLevel(1000);
    Save().SetInt("ENDLESS_TREASURE_CURRENT_BUNDLE", kFirstPaidLink);
    const int coins = Coins();
    Open("EndlessTreasureMenuButton");
    Click("link2/claim");
    Skip(36h);
    ConfirmPurchase(*this);
    EXPECT_EQ(std::pair(Link(), Coins()), std::pair(3, coins + 900));

    Save().SetInt("ENDLESS_TREASURE_CURRENT_BUNDLE", kFirstPaidLink);
    // Shown directly, as the period is over by now.
    Endless().popup.Show();
    Step(0.1);
    Click("link2/claim");
    Step(0.3);
    EXPECT_TRUE(ShowsText("Ended!"));
    EXPECT_FALSE(IsOpen("PurchaseSheet"));
}

TEST_F(EndlessTreasure, APurchaseThatOutlastsItsChainIsPaidWithoutSkippingLinks) {
    hasWindow = false;
    LaunchAtLevel(1000);
    const int coins = Coins();
    // Delivered while the chain stands at link 0: the coins are paid, but advancing the index
    // would cost the player a free link.
    GetGame().GetPlatform().billing.Deliver(Endless().Config().paidBundlesInfo.front().packageId);
    Step(0.1);
    EXPECT_EQ(std::pair(Link(), Coins()), std::pair(0, coins + 900));
}

} // namespace
} // namespace brivane
