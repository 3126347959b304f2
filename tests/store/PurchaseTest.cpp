/*
 * Checks that a charged purchase yields its goods exactly once, whatever happens between the tap
 * and the store's confirmation. Purchases begin at the purchase or shop controller, wait for an
 * answer on the sheet or from the local billing service, and then run either a caller's action or
 * the bundle's own grant. Deliver() stands for goods the store hands over without a tap in the
 * game. Price parsing is tested on its own at the end.
 */
#include "StoreTest.h"

namespace brivane {

namespace {

using enum ResourceType;

class Purchase : public HeadlessStoreTest {
protected:
    ShopController& Shop() { return Store().shop; }
    const CoinBundleConfig& Coins(int index) { return Shop().ShopConfig().coinBundles[index]; }
};

TEST_F(Purchase, OverlappingPurchasesEachRunTheirOwnGrantOnce) {
    LaunchAtLevel(5);
    QStringList granted;
    const auto buy = [&](int pack, const QString& name) {
        Store().purchases.BuyProductWithAction(Coins(pack).packageId, [&granted, name] { granted << name; });
    };
    // Four purchases start before any is answered and their sheets come one after another.
    // "repeat" asks for a product that is still pending and gets no sheet, so the third answer
    // belongs to "third".
    buy(0, "first");
    buy(1, "cancelled");
    buy(0, "repeat");
    buy(2, "third");
    ConfirmPurchase(*this);
    EXPECT_EQ(granted, QStringList{"first"});
    CancelPurchase(*this);
    ConfirmPurchase(*this);
    EXPECT_EQ(granted, (QStringList{"first", "third"}));
    EXPECT_FALSE(IsOpen("PurchaseSheet"));

    Outside().billing.failsToCharge = true;
    buy(3, "declined");
    ConfirmPurchase(*this);

    // Neither failed purchase has left its grant behind to run in place of the goods.
    Outside().billing.Deliver(Coins(1).packageId);
    Outside().billing.Deliver(Coins(3).packageId);
    StepFrame();
    EXPECT_EQ(granted.size(), 2);
    // The actions above replaced the bundles' own goods, so these two deliveries are the sole
    // source of coins.
    EXPECT_EQ(Count(COIN), Coins(1).coinAmount + Coins(3).coinAmount);
}

TEST_F(Purchase, OneThatCannotStartIsLoggedAndCanBeTriedAgain) {
    Save().SetInt("FirstTimePlayGame", 1);
    Launch(false);
    int grants = 0;
    // Grants that must not run add 100 and the valid one adds 1, so a total of 1 rules out each
    // wrong grant.
    Store().purchases.BuyProductWithAction(Coins(0).packageId, [&] { grants += 100; });
    EXPECT_TRUE(log.Contains("BuyProductID FAIL. Not initialized."));
    // Gives the store time to get ready. The early attempt must not count as pending, or the retry
    // of the same product would be refused.
    Step(4);

    Store().purchases.BuyProductWithAction("some.other.thing", [&] { grants += 100; });
    EXPECT_EQ(TimesLogged("Purchase_some_other_thing"), 1);
    Store().purchases.BuyProductWithAction(Coins(0).packageId, [&] { ++grants; });
    ConfirmPurchase(*this);
    EXPECT_EQ(grants, 1);
}

TEST_F(Purchase, EndingTheGameAtAnyFrameNeitherLosesNorRepeatsTheGoods) {
    LaunchAtLevel(5);
    // Ends the game 0, 1 and 2 frames after the charge shows up as unconfirmed, to hit different
    // points between charge, grant and confirmation.
    for (int frames = 0; frames < 3; ++frames) {
        const int before = Count(COIN);
        Shop().BuyPackage(Coins(0).packageId);
        ASSERT_TRUE(StepUntil([&] { return Outside().billing.IsAwaitingAnswer(); }));
        Outside().billing.Answer(true);
        ASSERT_TRUE(StepUntil([&] { return !Outside().billing.Unconfirmed().isEmpty(); }));
        Step(frames * kFrame);
        Restart();
        // The first restart may still have to hand out the goods; the second would expose goods
        // handed out twice.
        Restart();
        EXPECT_EQ(Count(COIN) - before, Coins(0).coinAmount) << frames;
    }
}

TEST_F(Purchase, AOneTimeOfferDeliveredAgainPaysNothing) {
    LaunchAtLevel(5);
    const ShopConfigSO& config = Shop().ShopConfig();
    for (int round = 0; round < 2; ++round) {
        Outside().billing.Deliver(config.starterBundle.packageId);
        Outside().billing.Deliver(config.specialAdsBundle.packageId);
        StepFrame();
    }
    EXPECT_EQ(Count(COIN), config.starterBundle.coinAmount + config.specialAdsBundle.coinAmount);
    // The second delivery pays nothing but is still confirmed, otherwise the store would keep it
    // open.
    EXPECT_TRUE(Outside().billing.Unconfirmed().isEmpty());
}

TEST(Price, ReadsTheSameInEveryLocale) {
    const QLocale before;
    // German writes decimals with a comma, so a parser following the default locale would misread
    // "4.99" and accept "4,99".
    QLocale::setDefault(QLocale::German);
    for (const char16_t* text : {u"$4.99", u"4.99$", u"4.99"})
        EXPECT_EQ(ParsePrice(text), 4.99);
    for (const char16_t* text : {u"", u"$", u"4,99", u"free", u"-1", u"nan"})
        EXPECT_EQ(ParsePrice(text), std::nullopt);
    // The default locale is shared by the whole process. EXPECT does not leave the test on
    // failure, so this line is reached either way.
    QLocale::setDefault(before);
}

} // namespace

} // namespace brivane
