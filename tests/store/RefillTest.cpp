/*
 * Covers the popups that refill hearts and tools, paid for by a video, coins, a bundle from the
 * banner or hearts waiting in the clan. Tests set the resource counts first, open the popup
 * through the shop services or the store, click its buttons and then compare counts, logged events
 * and what is shown. Both open helpers step 0.3 seconds so that the popup is ready before it is
 * clicked.
 */
#include "StoreTest.h"
#include "engine/Scope.h"
#include "framework/requests/ShopRequests.h"

namespace brivane {

namespace {

using enum ResourceType;

class Refill : public StoreTest {
protected:
    void OpenHearts() {
        GetServices().shop.ShowAddHeartPopup();
        Step(0.3);
    }

    void OpenHammer() {
        GetGame().Store().buyToolBoosterPopup.Show(TOOL_ITEM1);
        Step(0.3);
    }
};

TEST_F(Refill, HeartsComeFromAWholeVideoOrFromCoinsUntilFull) {
    LaunchAtLevel(5);
    SetCount(HEART, 0);
    OpenHearts();
    const QStringList countdown = Texts("AddHeartPopup/coolDown");
    Step(1);
    EXPECT_NE(Texts("AddHeartPopup/coolDown"), countdown);

    Click("AddHeartPopup/video");
    // A skipped video pays nothing and leaves the popup usable for the second try.
    SkipAd(*this);
    EXPECT_EQ(Count(HEART), 0);
    Click("AddHeartPopup/video");
    WatchAd(*this);
    EXPECT_EQ(Count(HEART), 1);
    EXPECT_EQ(TimesLogged("Buy_Heart_WatchAds"), 1);
    EXPECT_FALSE(IsOpen("AddHeartPopup"));

    SetCount(COIN, 700);
    OpenHearts();
    Click("AddHeartPopup/refill");
    EXPECT_EQ(Count(HEART), 5);
    EXPECT_EQ(TimesLogged("Buy_Heart_UseCoin"), 1);

    // Hearts are at 5 now, so both ways of getting more must refuse with the message, and closing
    // the popup must take the message away too.
    for (const QString button : {"refill", "video"}) {
        OpenHearts();
        Step(1);
        Click("AddHeartPopup/" + button);
        Step(0.1);
        EXPECT_TRUE(ShowsText("Heart is full!"));
        Click("AddHeartPopup/close");
        EXPECT_FALSE(ShowsText("Heart is full!"));
    }
    // The one refill cost 300 of the 700 coins; the refused one cost nothing.
    EXPECT_EQ(Count(COIN), 400);
}

TEST_F(Refill, TheBannerMovesOnAfterEachPurchaseAndStartsOverWhenReopened) {
    LaunchAtLevel(5);
    OpenHearts();
    // Each purchase moves the banner one offer on: bundle1, bundle2, then bundle301. Calling
    // Show() again while the popup is open must not send it back to the start.
    for (const QString bundle : {"bundle1", "bundle2"}) {
        Store().addHeartPopup.Show();
        Step(0.3);
        Click("AddHeartPopup/banner/" + bundle + "/buy");
        ConfirmPurchase(*this);
    }
    EXPECT_TRUE(IsShown("AddHeartPopup/banner/bundle301/buy"));

    // Hiding first is what makes the next opening start over at bundle1.
    Store().addHeartPopup.Hide();
    OpenHearts();
    EXPECT_TRUE(IsShown("AddHeartPopup/banner/bundle1"));

    // A purchase made while the popup is closed still moves the next showing on.
    Store().addHeartPopup.Hide();
    Store().shop.BuyPackage(Store().shop.ShopConfig().coinBundles[0].packageId);
    ConfirmPurchase(*this);
    OpenHearts();
    EXPECT_TRUE(IsShown("AddHeartPopup/banner/bundle2/buy"));
    EXPECT_FALSE(IsShown("AddHeartPopup/banner/bundle1"));
}

TEST_F(Refill, WaitingClanHeartsTakeThePlaceOfTheVideo) {
    LaunchAtLevel(GameGlobalConfig::CLAN_UNLOCK_LEVEL);
    Scope clan(GetServices().scheduler);
    bool isMember = false;
    bool listAsked = false;
    // The scope answers in place of the social code. Membership is read from a variable by
    // reference, so the test can change the answer while the popup is open.
    clan.Answer(Store().socialRequests.IsInClan, [&] { return isMember; });
    clan.Answer(Store().socialRequests.CountHelpListCanTake, [] { return 2; });
    clan.Listen(Store().socialRequests.ShowClanHelpList, [&] { listAsked = true; });
    // Two hearts are waiting from the start, so it is membership alone that keeps the free button
    // away at first.
    Step(3);
    OpenHearts();
    EXPECT_FALSE(IsShown("AddHeartPopup/free"));

    isMember = true;
    // The popup is not reopened; within a second it has to notice the change and swap the video
    // button for the free one.
    Step(1);
    EXPECT_FALSE(IsShown("AddHeartPopup/video"));
    EXPECT_TRUE(ShowsText("2", "AddHeartPopup/free"));
    Click("AddHeartPopup/free");
    EXPECT_TRUE(listAsked);
}

TEST_F(Refill, AToolVideoPaysWhatTheRemoteSettingSays) {
    LaunchAtLevel(5);
    SetCount(TOOL_ITEM1, 0);
    OpenHammer();
    Click("BuyToolBoosterPopup/video");
    WatchAd(*this);
    EXPECT_EQ(TimesLogged("BuyTool_WatchVideo_TOOL_ITEM1"), 1);

    // With the setting left alone the video paid a hammer. A positive value pays that many coins
    // instead, so the hammer count stays at 1 below, and a negative value removes the video
    // button.
    Store().ads.bonusGoldAds = 50;
    OpenHammer();
    EXPECT_TRUE(ShowsText("+50", "BuyToolBoosterPopup/video"));
    Click("BuyToolBoosterPopup/video");
    WatchAd(*this);
    EXPECT_EQ(TimesLogged("BuyTool_WatchVideo_Coin"), 1);
    EXPECT_EQ(Count(COIN), 50);
    EXPECT_EQ(Count(TOOL_ITEM1), 1);

    Store().ads.bonusGoldAds = -1;
    OpenHammer();
    EXPECT_FALSE(IsShown("BuyToolBoosterPopup/video"));
}

} // namespace

} // namespace brivane
