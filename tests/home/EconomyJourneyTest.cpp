/*
 * Checks that hearts, coins and music agree between home and a level. PressPlay enters through the
 * home screen with a fixed layout, Pause opens the menu inside the level, and the tests compare
 * the save with the figures on the screen. Entering takes one of the five hearts, which comes back
 * after 15 minutes, and coins are saved before the label counts them.
 */
#include "framework/resources/GameResourceManager.h"
#include "framework/sound/AudioClipPreset.h"
#include "platform/Platform.h"
#include "platform/audio/SilentAudioOutput.h"
#include "support/GameTest.h"
#include "support/HomeActions.h"
#include "support/LevelPlayer.h"

namespace brivane {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

/// Hearts, coins and music as the player meets them between home and a level.
class EconomyJourney : public GameTest {
protected:
    void PressPlay() {
        // A lesson would hold the first block back.
        for (const QString lesson : {"DRAG_BLOCK", "TOOL_ITEM1"})
            Save().SetInt("tutorial_done_" + lesson, 1);
        play.UseLevel(". . .\n. . .\nrrrr . .");
        ClickHome(*this, "play");
        Click("SelectBoosterPopup/play");
        play.Settle();
        // A failed ASSERT ends this helper but not the test that called it.
        ASSERT_TRUE(IsOpen("UIGamePlay"));
    }
    void Pause() {
        Click("PopupSetting/settings");
        Step(0.6);
    }

    LevelPlayer play{*this};
};

TEST_F(EconomyJourney, GivingUpCostsOneHeartAndStartsTheCountdown) {
    LaunchAtLevel(5);
    // An hour spent with full hearts must not count towards the next one: the countdown starts
    // from 15 minutes when the heart is taken.
    clock.Advance(1h);
    PressPlay();
    Pause();
    Click("PopupSetting/quit");
    play.WaitFor("PopupQuit");
    Click("PopupQuit/giveUp");
    Step(1);
    EXPECT_TRUE(ShowsText("4", "heartBar"));
    EXPECT_TRUE(Texts("heartBar").join(' ').contains("14:5"));
}

TEST_F(EconomyJourney, AWinIsSavedAtOnceAndCountedWhenTheCoinsLand) {
    Save().SetInt("COIN", 100);
    LaunchAtLevel(21);
    play.Start();
    play.Win();
    Step(3);
    const auto label = [this] { return Texts("ScreenHomeController/coinBar").value(0).toInt(); };

    Click("UIWin/next");
    EXPECT_EQ(Save().GetInt("COIN"), 150);
    EXPECT_EQ(Save().GetInt("PIGGYBANK_COIN"), 150);
    // The label trails the save: still 100 after 1.8 s, between the two values at 2.8 s, and 150
    // at 4.1 s. Input is free again before the counting ends.
    Step(1.8);
    EXPECT_EQ(label(), 100);
    EXPECT_TRUE(IsOpen("BlockUserInteraction"));
    Step(1);
    EXPECT_THAT(label(), AllOf(Gt(100), Lt(150)));
    EXPECT_FALSE(IsOpen("BlockUserInteraction"));
    Step(1.3);
    EXPECT_EQ(label(), 150);
    EXPECT_TRUE(ShowsText("150", "ScreenHomeController/PiggyBankMenuButton"));
}

TEST_F(EconomyJourney, UnlimitedHeartsDeadenTheAddButtonAndMakePlayFree) {
    LaunchAtLevel(5);
    GetServices().resources.ReceiveResourceReward({{ResourceType::INFI_HEART, 30}}, true, true);
    Step(1);
    EXPECT_TRUE(ShowsText("30m", "RewardPopup"));
    CollectReward(*this, "RewardPopup");
    EXPECT_TRUE(Texts("heartBar").join(' ').contains("29:5"));
    ClickHome(*this, "heartBar");
    EXPECT_FALSE(IsOpen("AddHeartPopup"));
    PressPlay();
    EXPECT_EQ(Save().GetInt("HEART"), 5);
}

TEST_F(EconomyJourney, APauseRestartsTheHomeTrackAndLetsHeartsRefill) {
    Save().SetInt("MusicSetting", 0);
    LaunchAtLevel(5);
    const auto& audio = static_cast<SilentAudioOutput&>(*GetGame().GetPlatform().audio);
    PressPlay();
    EXPECT_EQ(audio.music, "");
    Pause();
    Click("PopupSetting/music");
    EXPECT_EQ(audio.music, AudioClipPreset::PathOf(AudioClip::homeMusic));

    EXPECT_EQ(Save().GetInt("HEART"), 4);
    // A quarter of an hour gives back one heart, even inside the level. The step after it lets the
    // game notice the moved clock.
    clock.Advance(15min);
    Step(1.1);
    EXPECT_EQ(Save().GetInt("HEART"), 5);
}

TEST_F(EconomyJourney, ADoubleClickOnAFullStockIsRefusedOnce) {
    Save().SetInt("COIN", 1000);
    LaunchAtLevel(5);
    ClickHome(*this, "heartBar");
    Click("AddHeartPopup/refill");
    Step(0.3);
    Click("AddHeartPopup/refill");
    // The second click comes while the first notice is still up and must not stack another.
    EXPECT_EQ(Texts().count("Heart is full!"), 1);
    EXPECT_EQ(Save().GetInt("COIN"), 1000);
}

} // namespace
} // namespace brivane
