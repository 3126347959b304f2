/*
 * Checks how popups open, close and report back, along with the toasts, messages, input blocker
 * and fill bar that share the screen with them. A popup holds one close callback, which has to run
 * once however the popup is closed, and whatever it put up must go with it. Many tests step the
 * game to just before and just after a moment in an animation, so their step lengths are tied to
 * the popups' timings.
 */
#include "events/EventsModule.h"
#include "framework/FrameworkModule.h"
#include "framework/bus/EventManager.h"
#include "framework/widgets/FillBarWithRectDelta.h"
#include "home/HomeModule.h"
#include "level/LevelModule.h"
#include "level/end/ContinuePopup.h"
#include "level/prelevel/SelectBoosterButton.h"
#include "level/prelevel/SelectBoosterPopup.h"
#include "platform/Platform.h"
#include "platform/audio/SilentAudioOutput.h"
#include "social/SocialModule.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"

namespace brivane {
namespace {

using enum ResourceType;

class Popups : public GameTest {
protected:
    Popups() { LaunchAtLevel(5); }

    // Clicks a fixed point rather than a named button; the tests use it to dismiss whatever popup
    // is open.
    void Tap() { ClickAt({270, 820}); }
};

TEST_F(Popups, ACloseCallbackRunsOnceAndMayReopenThePopupWithAnother) {
    Services& services = GetServices();
    RewardPopup popup(services, services.resources, services.bootstrap);
    std::string calls;
    popup.Show([&] { calls += "replaced "; });
    // A second Show on an open popup replaces the callback, so "replaced" must never turn up in
    // the result.
    popup.Show([&] {
        calls += "first ";
        // Runs from inside the close. The popup has to let go of the old callback before calling
        // it, or the one set here would be lost.
        popup.Show([&] { calls += "second"; });
    });
    // The first hide runs "first", which opens the popup again; the second runs "second"; the
    // third finds it closed and calls nothing.
    for (int i = 0; i < 3; ++i)
        popup.Hide();
    StepFrame();
    EXPECT_EQ(calls, "first second");
}

// Only a hide plays the button sound; a close that has a sound of its own, or needs none, is quiet.
TEST_F(Popups, APopupCallsBackOnceHoweverItCloses) {
    auto& audio = static_cast<SilentAudioOutput&>(*GetGame().GetPlatform().audio);
    const QString click = AudioClipPreset::PathOf(AudioClip::defaultButtonSound);
    Services& services = GetServices();
    RewardPopup reward(services, services.resources, services.bootstrap);
    UISetting& settings = GetGame().Home().settings;
    PopupBuyBPSuccess& bought = GetGame().Events().progressions.seasonPass.popupBuySuccess;
    ClanInfoPopup& clanInfo = GetGame().Social().clans.popupClanInfo;
    // One way to close a popup, with the number of button sounds that way should play.
    struct Case {
        const char* how;
        ZLBasePopUp& popup;
        std::function<void()> close;
        int clicks;
    };
    const Case cases[] = {
        {"its hide", reward, [&] { reward.Hide(); }, 1},
        {"a close without a sound", reward, [&] { reward.HideQuietly(); }, 0},
        {"a screen's deactivation", reward, [&] { static_cast<Screen&>(reward).SetActive(false); }, 0},
        {"the settings' close button", settings, [&] { settings.OnClickBtnClose(); }, 0},
        {"the season pass's continue button", bought, [&] { bought.OnButtonContinue(); }, 0},
        {"the clan card's close button", clanInfo, [&] { clanInfo.Hide(); }, 0},
    };
    for (const Case& c : cases) {
        int calls = 0;
        c.popup.Show([&] { ++calls; });
        // Lets the popup finish opening, which takes a quarter of a second, before it is closed.
        Step(0.3);
        const int clicksBefore = audio.playCounts[click];
        c.close();
        EXPECT_EQ(audio.playCounts[click] - clicksBefore, c.clicks) << c.how;
        // Closing a popup that is already closed must not call back again, so the count below
        // stays at 1.
        c.close();
        EXPECT_FALSE(c.popup.IsActive()) << c.how;
        EXPECT_EQ(calls, 1) << c.how;
        // Past the click's length, within which a repeat of it is not heard.
        Step(2);
    }
}

// What a popup put up while open comes down with it, whichever way it is closed.
TEST_F(Popups, EveryCloseOfAPopupRunsItsCleanup) {
    LevelPlayer play{*this};
    // The level allows a single move and one drop cannot meet its objective, so the out-of-move
    // popup comes up by itself and can be picked from the active screens.
    play.UseLevel(". . .\n. . .\n. . .\nrrrr . .",
                  {.moves = 1, .objectives = {{ObjectiveType::JELLY, 2}}, .presets = {"bbbb", "rrrr"}});
    play.Start();
    play.Drop(2);
    play.WaitFor("PopupOutOfMove");
    // A cast to a reference throws if the active screen is of another type, so the test stops here
    // rather than going on with a wrong object.
    auto& continuePopup = dynamic_cast<ContinuePopup&>(*GetServices().screens.FindActive("PopupOutOfMove"));
    SelectBoosterPopup& selectBooster = *GetGame().Level().selectBoosterPopup;
    auto& boosterButtons = *static_cast<ObjectList<SelectBoosterButton>*>(selectBooster.BoosterButtons());
    ClanInfoPopup& clanInfo = GetGame().Social().clans.popupClanInfo;
    ClickUserBubble& bubble = GetGame().Social().userBubble;
    bool chestCalledBack = false;
    int buttonUpdates = 0;
    // Counts the button's updates, which tells whether it still follows the stock.
    QObject::connect(&boosterButtons[0], &SelectBoosterButton::changed, [&] { ++buttonUpdates; });

    // How to put a popup up along with what it brings, and how to tell that this is gone again.
    // Each pair is run once for every way of closing, so opening has to work repeatedly.
    struct Case {
        const char* what;
        std::function<ZLBasePopUp&()> open;
        std::function<bool()> isCleanedUp;
    };
    const Case popups[] = {
        {"the continue offer gives the banner back",
         [&]() -> ZLBasePopUp& {
             continuePopup.Offer(false);
             return continuePopup;
         },
         [&] { return IsOpen("AdBanner"); }},
        {"the pre-level popup's buttons stop following the stock",
         [&]() -> ZLBasePopUp& {
             selectBooster.Show();
             return selectBooster;
         },
         [&] {
             // The check changes the stock itself and looks for a reaction, so the counter is
             // cleared first. While the popup is open the button reacts and the answer is false.
             buttonUpdates = 0;
             GetServices().resources.SetResourceQuantity(1, ResourceType::START_BOOSTER2);
             return buttonUpdates == 0;
         }},
        {"the clan card takes its player bubble along",
         [&]() -> ZLBasePopUp& {
             clanInfo.Show();
             bubble.Show("someone", {0, 0}, false);
             return clanInfo;
         },
         [&] { return !bubble.IsActive(); }},
        {"the race's chest says it was closed",
         [&]() -> ZLBasePopUp& {
             // Reset at each opening, or the callback of the round before would pass for this
             // one's.
             chestCalledBack = false;
             OpenChestPopup& chest =
                 GetServices().rewards.ShowChestReward({{ResourceType::COIN, 5}}, false, ChestType::Race, 0);
             chest.SetOnClose([&] { chestCalledBack = true; });
             return chest;
         },
         [&] { return chestCalledBack; }},
    };
    const std::pair<const char*, std::function<void(ZLBasePopUp&)>> closes[] = {
        {"its hide", [](ZLBasePopUp& popup) { popup.Hide(); }},
        {"a quiet hide", [](ZLBasePopUp& popup) { popup.HideQuietly(); }},
        {"a deactivation from outside",
         [](ZLBasePopUp& popup) { static_cast<Screen&>(popup).SetActive(false); }},
    };
    for (const Case& popup : popups) {
        for (const auto& [how, close] : closes) {
            SCOPED_TRACE(testing::Message() << popup.what << ", by " << how);
            ZLBasePopUp& shown = popup.open();
            Step(0.3);
            ASSERT_TRUE(shown.IsActive());
            // The extra must be there while the popup is open; otherwise the check after the close
            // would pass without any cleanup.
            ASSERT_FALSE(popup.isCleanedUp());
            close(shown);
            EXPECT_FALSE(shown.IsActive());
            EXPECT_TRUE(popup.isCleanedUp());
        }
    }
}

TEST_F(Popups, APopupGrowsFromNothingWhileGameTimeStandsAndClosesWithSoundOff) {
    Save().SetFlag("SoundSetting", false);
    GetServices().bus.Broadcast(SoundSettingChangeEvent{}, "Test");
    // With game time at a standstill the popup can grow only on unscaled time. It starts at scale
    // 0 and is full size after 0.25 seconds.
    GetServices().scheduler.SetTimeScale(0);
    RewardPopup& popup = GetServices().rewards.ShowReward({{COIN, 5}}, false);
    EXPECT_EQ(popup.Panel()->ScaleX(), 0);
    Step(0.25);
    EXPECT_EQ(popup.Panel()->ScaleX(), 1);
    Step(1.4);
    Tap();
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(Popups, RewardsFlyOutInTurnAndCannotBeDismissedEarly) {
    GetServices().rewards.ShowReward({{COIN, 500}, {TOOL_ITEM1, 3}, {INFI_HEART, 120}}, false);
    Step(0.3);
    // Only two of the three rewards are out after 0.3 seconds. The tap at 1.4 seconds does not
    // close the popup, and the one at 1.55 does, when the third has landed. Its 120 minutes read
    // as 2h.
    EXPECT_THAT(Texts("RewardPopup"), testing::UnorderedElementsAre("Rewards", "500", "x3"));
    Step(1.1);
    Tap();
    EXPECT_TRUE(ShowsText("2h", "RewardPopup"));
    Step(0.15);
    Tap();
    EXPECT_FALSE(IsOpen("RewardPopup"));
}

TEST_F(Popups, TheFirstCloseConvertsLockedItemsButNotUnlimitedOnes) {
    GetServices().resources.ReceiveResourceReward({{TOOL_ITEM4, 2}, {INFI_BOOSTER1, 30}}, true, true);
    Step(2);
    // TOOL_ITEM4 is still locked at level 5, so this tap converts it and keeps the popup open. The
    // unlimited booster stays as it was, 30m, and the next tap closes.
    Tap();
    EXPECT_TRUE(ShowsText("30m", "RewardPopup"));
    Tap();
    EXPECT_FALSE(IsOpen("RewardPopup"));
}

TEST_F(Popups, ABuildingChestReportsOnlyTheCloseThatHidesIt) {
    int closes = 0;
    Scope scope(GetServices().scheduler);
    // The event is counted rather than the taps: two taps leave the chest open and the count at 0,
    // and only the third, which hides it, is reported.
    GetServices().bus.AddListener<BuildingFeatureActiveNextArtEvent>(scope, [&](auto&) { ++closes; });
    GetServices().rewards.ShowChestReward({{TOOL_ITEM4, 2}}, true, ChestType::Building, 0);
    Step(2.9);
    Tap();
    Step(0.2);
    Tap();
    EXPECT_TRUE(IsOpen("OpenChestPopup"));
    EXPECT_EQ(closes, 0);
    Tap();
    EXPECT_FALSE(IsOpen("OpenChestPopup"));
    EXPECT_EQ(closes, 1);
}

TEST_F(Popups, TheChestBubbleOutlivesTheTapThatOpenedIt) {
    GetServices().rewards.ShowChestInfo({}, {{COIN, 5}});
    // The release belonging to the tap that opened the bubble arrives after it is shown and must
    // not count as a tap outside it.
    GetServices().app.PointerReleased();
    EXPECT_TRUE(IsOpen("ChestInfoBubble"));
    ClickAt({270, 300});
    EXPECT_FALSE(IsOpen("ChestInfoBubble"));
}

TEST_F(Popups, ToastsComeAtMostOnceASecondAndClearedOnesAreReused) {
    NotificationManager& toasts = GetServices().toasts;
    // The three come at 0, 0.5 and 1 second. "two" is only half a second behind "one" and is
    // dropped, not queued, while "three" is a full second behind and appears.
    for (const char* text : {"one", "two", "three"}) {
        toasts.CreateNotification(text);
        Step(0.5);
    }
    EXPECT_THAT(Texts("NotificationManager"), testing::UnorderedElementsAre("one", "three"));
    toasts.ClearAll();
    Step(1);
    toasts.CreateNotification("four");
    EXPECT_THAT(Texts("NotificationManager"), testing::ElementsAre("four"));
    // Still the two objects made for "one" and "three", so the fourth message took over a cleared
    // one.
    EXPECT_EQ(toasts.Toasts()->Count(), 2);
}

TEST_F(Popups, ANewMessageGetsItsOwnFullTime) {
    GetServices().message.Show("first");
    Step(1);
    GetServices().message.Show("second");
    // A message stays a little over 3 seconds. If the first one's timer were still running, it
    // would close the second about 2 seconds after it appeared.
    Step(3.1);
    EXPECT_TRUE(ShowsText("second"));
    Step(0.2);
    EXPECT_FALSE(IsOpen("NotificationPopup"));
}

TEST_F(Popups, TheInputBlockerCountsAndNeverGoesBelowZero) {
    // The first unblock comes at zero and is ignored; counted as -1, it would cancel the block
    // after it. Two blocks then need two unblocks before input is free.
    for (const auto& [block, isBlocked] :
         {std::pair(false, false), {true, true}, {true, true}, {false, true}, {false, false}}) {
        GetServices().bus.Broadcast(BlockUserInteractionEvent{.block = block}, "Test");
        EXPECT_EQ(IsOpen("BlockUserInteraction"), isBlocked);
    }
}

TEST_F(Popups, ABarFillsSteadilyAndReportsItsArrivalOnce) {
    int arrivals = 0;
    FillBarWithRectDelta bar(GetServices());
    bar.callback = [&] { ++arrivals; };
    bar.SetFX(0, 50, 100, 0.5);
    Step(0.25);
    // Half of the 0.5 seconds has passed, so the bar is halfway from 0 to 50 out of 100, at 0.25.
    EXPECT_NEAR(bar.FillAmount(), 0.25, 1e-3);
    Step(1);
    EXPECT_EQ(bar.Text(), "50/100");
    // With no duration the bar stays at its starting value of 10 and reports no arrival, so the
    // count remains 1.
    bar.SetFX(10, 50, 100, 0);
    Step(1);
    EXPECT_EQ(bar.Text(), "10/100");
    EXPECT_EQ(arrivals, 1);
}

} // namespace
} // namespace brivane
