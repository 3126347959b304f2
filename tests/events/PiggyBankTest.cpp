/*
 * Covers the bank from filling to payment: what it holds, when it can be bought, how its tier
 * moves and what a purchase pays. Coins enter through AddCoinToPiggyBank, a confirmed purchase
 * pays them out and empties the bank, and the saved payment date later decides whether the tier
 * drops.
 */
#include "ProgressionsTest.h"

#include "platform/Platform.h"

namespace brivane {
namespace {

using namespace std::chrono_literals;

class PiggyBank : public ProgressionsTest {
protected:
    PiggyBankController& Bank() { return Features().piggyBank; }

    void FillAndBuy() {
        // More than the bank can hold; it keeps just its capacity, so this fills it at whichever
        // tier it has reached.
        Bank().AddCoinToPiggyBank(INT_MAX);
        Bank().BuyPiggyBank();
        ConfirmPurchase(*this);
    }
};

TEST_F(PiggyBank, SendsThePlayerToPlayUntilFullAndThenSellsItsCapacity) {
    Save().SetInt("PIGGYBANK_COIN", 2999);
    LaunchAtLevel(5);
    const int coins = Coins();
    Open("PiggyBankMenuButton");
    EXPECT_TRUE(ShowsText("2999/3000", "PiggyBankPopup"));
    Click("PiggyBankPopup/buy");
    EXPECT_FALSE(IsOpen("PiggyBankPopup"));
    Step(0.5);
    Click("SelectBoosterPopup/close");

    Bank().AddCoinToPiggyBank(-5);
    Bank().AddCoinToPiggyBank(4000);
    EXPECT_EQ(HomeButton("PiggyBankMenuButton").Caption(), "3000");
    EXPECT_EQ(HomeButton("PiggyBankMenuButton").Badge(), "!");
    Open("PiggyBankMenuButton");
    EXPECT_TRUE(ShowsText("$1.99", "PiggyBankPopup/buy"));
    Click("PiggyBankPopup/buy");
    CancelPurchase(*this);
    EXPECT_EQ(Coins(), coins);

    Click("PiggyBankPopup/buy");
    ConfirmPurchase(*this);
    CloseReward("RewardPopup");
    EXPECT_EQ(Coins(), coins + 3000);
    EXPECT_TRUE(ShowsText("0/3000", "PiggyBankPopup"));
}

TEST_F(PiggyBank, RisesEveryThirdPurchaseAndDropsOnceAfterAFortnight) {
    hasWindow = false;
    LaunchAtLevel(5);
    // The tier after each purchase: the third raises it to 1 and the sixth to 2, where it stays.
    for (const int tier : {0, 0, 1, 1, 1, 2, 2, 2, 2, 2}) {
        FillAndBuy();
        EXPECT_EQ(Save().GetInt("PIGGYBANK_TIER", 0), tier);
    }
    EXPECT_THAT(Save().GetString("PIGGY_BANK_PAYMENT_DATE").toStdString(),
                testing::StartsWith("01/07/2026 12:0"));

    // The bank is filled at tier 2 but bought at tier 1, and pays the 5000 of the lower tier. One
    // purchase allows one drop, so a second fortnight changes nothing until another purchase
    // restarts the count.
    Bank().AddCoinToPiggyBank(8000);
    Skip(14 * 24h - 1min);
    EXPECT_EQ(Bank().PiggyTier(), 2);
    Skip(1min);
    EXPECT_EQ(Bank().PiggyTier(), 1);
    Skip(14 * 24h);
    EXPECT_EQ(Bank().PiggyTier(), 1);

    const int coins = Coins();
    Bank().BuyPiggyBank();
    ConfirmPurchase(*this);
    EXPECT_EQ(Coins(), coins + 5000);
    Skip(14 * 24h);
    EXPECT_EQ(Bank().PiggyTier(), 0);
}

TEST_F(PiggyBank, AnUnreadablePaymentDateDowngradesNothing) {
    hasWindow = false;
    Save().SetInt("PIGGYBANK_TIER", 1);
    // Not in the month/day/year form the bank writes, so no elapsed time can be worked out from
    // it.
    Save().SetString("PIGGY_BANK_PAYMENT_DATE", "31.12.2020 下午 3:04");
    LaunchAtLevel(5);
    Skip(100 * 24h);
    EXPECT_EQ(Bank().PiggyTier(), 1);
}

TEST_F(PiggyBank, PaysAPurchaseThatArrivesWithNoBuyerWaiting) {
    hasWindow = false;
    Save().SetInt("PIGGYBANK_COIN", 3000);
    LaunchAtLevel(5);
    const int coins = Coins();
    // Delivered straight from billing without BuyPiggyBank, so payment must not depend on a
    // waiting callback.
    GetGame().GetPlatform().billing.Deliver(Bank().PiggyPackageId());
    Step(0.1);
    EXPECT_EQ(Coins(), coins + 3000);
    EXPECT_EQ(Bank().PiggyCoin(), 0);
}

} // namespace
} // namespace brivane
