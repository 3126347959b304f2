/*
 * Checks what the player owns and how it is shown and heard: hearts that refill by the clock,
 * coins, unlimited periods, converted rewards, the animated counters and the sound. The economy
 * tests run a whole game without a window, write odd values straight into the save and restart to
 * see how they are taken up. The sound tests at the end need no game and work on the clip files
 * and the mixer alone.
 */
#include "engine/EnumName.h"
#include "framework/bus/EventManager.h"
#include "framework/effects/VFXController.h"
#include "framework/requests/PiggyBankRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/sound/SoundController.h"
#include "framework/widgets/IncreasePiggyCoinTextAnimation.h"
#include "framework/widgets/PlayerCoinBar.h"
#include "framework/widgets/PlayerHeartBar.h"
#include "platform/Platform.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SilentAudioOutput.h"
#include "support/GameTest.h"

namespace brivane {
namespace {

using namespace std::chrono_literals;
using enum ResourceType;

class Economy : public HeadlessGameTest {
protected:
    Economy() { LaunchAtLevel(2); }

    GameResourceManager& Resources() { return GetServices().resources; }
    // The cast is unchecked, so it holds only while the headless game's platform is built with the
    // silent output.
    SilentAudioOutput& Audio() { return static_cast<SilentAudioOutput&>(*GetGame().GetPlatform().audio); }

    // The values must be in the save before the restart, because the refill for the time away is
    // worked out from them at the launch.
    void RelaunchWith(int hearts, DateTime stamp) {
        Save().SetInt("HEART", hearts);
        GetServices().save.SetDateValue(SaveKey::LAST_HEART_RESTORE_TIME, stamp);
        Restart();
    }
};

TEST_F(Economy, AHeartComesBackInFifteenMinutesEvenWhileGameTimeStands) {
    EXPECT_EQ(Resources().GetRemainTimeUntilNextHeartRecoveryText(), "FULL");
    EXPECT_TRUE(Resources().TryConsumeHeart(true));
    EXPECT_EQ(Resources().GetRemainTimeUntilNextHeartRecoveryText(), "15:00");

    // Stops game time only. Steps still move the wall clock, which the refill goes by: 14:57 + 2 s
    // = 14:59 is too early, and another 2.1 s reaches 15:01.
    GetServices().scheduler.SetTimeScale(0);
    clock.Advance(14min + 57s);
    Step(2);
    EXPECT_EQ(Save().GetInt("HEART"), 4);
    Step(2.1);
    EXPECT_EQ(Save().GetInt("HEART"), 5);
}

TEST_F(Economy, HeartsRefillWhileClosedAndKeepThePartOfAPeriod) {
    // Cut to whole seconds, so that the stamp compares equal after its trip through the save.
    const DateTime stamp = std::chrono::floor<std::chrono::seconds>(clock.Now()) - 40min;
    RelaunchWith(2, stamp);
    EXPECT_EQ(Save().GetInt("HEART"), 4);
    // Of the 40 minutes, 30 pay for two hearts and move the stamp on; the other 10 stay counted,
    // which leaves just under 5 minutes to the next heart.
    EXPECT_EQ(GetServices().save.GetDateValue(SaveKey::LAST_HEART_RESTORE_TIME), stamp + 30min);
    EXPECT_TRUE(Resources().GetRemainTimeUntilNextHeartRecoveryText().startsWith("04:5"));
}

TEST_F(Economy, AbsurdCountsAndDatesNeverStopTheRefill) {
    // A count far below zero with the earliest date, a count far above the limit with the latest,
    // and no hearts with a stamp in the future. Two hours are eight periods, more than a full
    // refill of five needs.
    for (const auto& [hearts, stamp] :
         {std::pair(INT_MIN, kMinDate + 1s), {INT_MAX, kMaxDate}, {0, kMaxDate}}) {
        RelaunchWith(hearts, stamp);
        clock.Advance(2h);
        Step(1.1);
        EXPECT_TRUE(Resources().TryConsumeHeart(false));
        EXPECT_LE(Save().GetInt("HEART"), 5);
    }
    Save().SetInt("COIN", INT_MAX);
    // The call adds to the balance rather than replacing it, so 50 more has to stop at INT_MAX
    // instead of wrapping to a negative number.
    Resources().SetCoinQuantity(50);
    EXPECT_EQ(Resources().GetCoinQuantity(), INT_MAX);
    Resources().AddInfiniteHeartDuration(INT_MAX);
    // A second huge period on top of the first must not overflow into an end that has already
    // passed.
    Resources().AddInfiniteHeartDuration(INT_MAX);
    EXPECT_TRUE(Resources().IsResourceCurrentlyInfinite(HEART));
}

TEST_F(Economy, CoinsAreSpentOnlyWhenThereAreEnough) {
    int shopOpenings = 0;
    // Declared after the counter its listener writes to, so it is destroyed first.
    Scope scope(GetServices().scheduler);
    scope.Listen(GetServices().shop.ShowShop, [&] { ++shopOpenings; });
    Resources().SetCoinQuantity(300);
    EXPECT_FALSE(Resources().TryUseCoin(0, true));
    EXPECT_FALSE(Resources().TryUseCoin(1500, true));
    EXPECT_EQ(shopOpenings, 1);
    // Spending exactly the whole balance is allowed and leaves 0.
    EXPECT_TRUE(Resources().TryUseCoin(300, true));
    EXPECT_EQ(Save().GetInt("COIN"), 0);
}

TEST_F(Economy, UnlimitedHeartsAreFreeSurviveARestartAndExtend) {
    const RewardData reward{{INFI_HEART, 30}};
    Resources().ReceiveResourceReward(reward, false, true);
    // The unlimited kind is held as the plain resource with a flag, so code that compares types
    // sees HEART.
    EXPECT_EQ(reward.Rewards()[0], ResourceReward(HEART, 30, true));
    Restart();

    Services& services = GetServices();
    const PlayerHeartBar bar(services, services.bus, services.resources, services.shop);
    EXPECT_TRUE(bar.IsUnlimited());
    EXPECT_TRUE(Resources().TryConsumeHeart(true));
    EXPECT_EQ(Save().GetInt("HEART"), 5);
    // 30 + 1501 minutes are 25h31m; the seconds already gone bring the text down to 25h30m.
    Resources().AddInfiniteHeartDuration(25 * 60 + 1);
    EXPECT_EQ(bar.Timer(), "25h30m");
}

TEST_F(Economy, ALockedItemIsPaidAsTheFirstUnlockedFallback) {
    // At level 2 the two items turn into 80 coins. At level 5 TOOL_ITEM1 is open and comes first,
    // two for two. With the last argument false the locked item itself is paid.
    Resources().ReceiveResourceReward({{TOOL_ITEM4, 2}}, false, true);
    EXPECT_EQ(Save().GetInt("COIN"), 80);
    Save().SetInt("CURRENT_LEVEL", 5);
    Resources().ReceiveResourceReward({{TOOL_ITEM4, 2}}, false, true);
    EXPECT_EQ(Save().GetInt("TOOL_ITEM1"), 2);
    Resources().ReceiveResourceReward({{TOOL_ITEM4, 2}}, false, false);
    EXPECT_EQ(Save().GetInt("TOOL_ITEM4"), 2);
}

TEST_F(Economy, EveryResourceHasAnIcon) {
    // The enum may have gaps; a value whose name does not lead back to an enumerator is skipped.
    for (int value = 0; value < kEnumLimit<ResourceType>; ++value)
        if (EnumFromName<ResourceType>(EnumName(ResourceType{value}))) {
            EXPECT_FALSE(Resources().GetResourceIcon(ResourceType{value}).isEmpty());
        }
}

TEST_F(Economy, TheCoinCounterHoldsThenCountsAndEndsOnTheLiveBalance) {
    Services& services = GetServices();
    const PlayerCoinBar bar(services, services.bus, services.resources, services.shop);
    Resources().SetCoinQuantity(150);
    GetServices().vfx.ResetVariables();
    GetServices().bus.Broadcast(SetupCoinTextAnimationHomeEvent{.previousValue = 100,
                                                                .currentValue = 150,
                                                                .firstPlayAnimation = true},
                                "Test");
    GetServices().vfx.PlayFlyingCoin3DLobbyV2();

    Step(1.85);
    // Raises the balance to 150 + 1350 = 1500 while the counter still holds at 100. It then counts
    // towards the 150 it was given, but has to end on the live 1500, shown as 1.5K.
    Resources().SetCoinQuantity(1350);
    EXPECT_EQ(bar.Text(), "100");
    Step(1);
    EXPECT_THAT(bar.Text().toInt(), testing::AllOf(testing::Gt(100), testing::Lt(150)));
    Step(1.1);
    EXPECT_EQ(bar.Text(), "1.5K");
    EXPECT_EQ(Audio().playCounts[AudioClipPreset::PathOf(AudioClip::coinReceiveSound)], 6);
    EXPECT_FALSE(GetServices().vfx.IsAnyFxPlaying());
}

TEST_F(Economy, ThePiggyFillFollowsItsLabel) {
    Scope scope(GetServices().scheduler);
    // Both answers must be in place before the counter is built and the animation runs. They set
    // the scale of the fill: 30 / 120 = 0.25 at the start and 90 / 120 = 0.75 at the end.
    scope.Answer(GetServices().piggyBank.PiggyCoin, [] { return 90; });
    scope.Answer(GetServices().piggyBank.PiggyMaxCoin, [] { return 120; });
    Services& services = GetServices();
    const IncreasePiggyCoinTextAnimation counter(services, services.bus, services.piggyBank);
    GetServices().bus.Broadcast(SetupPiggyCoinTextAnimationHomeEvent{.previousValue = 30,
                                                                     .currentValue = 90,
                                                                     .firstPlayAnimation = true},
                                "Test");
    GetServices().vfx.PlayFlyingPiggyCoin3DLobby();
    Step(1.8);
    EXPECT_EQ(counter.Fill(), 0.25);
    Step(2.3);
    EXPECT_EQ(counter.Text(), "90");
    EXPECT_EQ(counter.Fill(), 0.75);
}

TEST_F(Economy, MusicFollowsItsSwitchAndFrequentEffectsAreThinned) {
    const QString home = AudioClipPreset::PathOf(AudioClip::homeMusic);
    EXPECT_EQ(Audio().music, home);
    for (const bool isOn : {false, true}) {
        Save().SetFlag("MusicSetting", isOn);
        // Writing the flag alone does not reach the player of the music; the event makes it read
        // the setting again.
        GetServices().bus.Broadcast(SoundSettingChangeEvent{}, "Test");
        EXPECT_EQ(Audio().music, isOn ? home : QString());
    }

    // The calls fall at 0, 0.05 and 0.30 seconds. The second comes too soon after the first and is
    // dropped, for the sound and the haptic pulse alike, which leaves two of each.
    for (const double pause : {0.0, 0.05, 0.25}) {
        Step(pause);
        GetServices().sound.PlayMergeBlock();
        GetServices().sound.OnTaptic(TypeTaptic::Light);
    }
    EXPECT_EQ(Audio().playCounts[AudioClipPreset::PathOf(AudioClip::mergeBlockSound)], 2);
    EXPECT_EQ(GetGame().GetPlatform().haptics.pulses.size(), 2u);
}

TEST(Sounds, EveryClipLoadsIsAudibleUnclippedAndJoinsWithoutAClick) {
    // Runs up to and including this enumerator, so a clip placed after it in the enum would not be
    // covered.
    for (int index = 0; index <= static_cast<int>(AudioClip::startBoosterLightBallShoot); ++index) {
        SCOPED_TRACE(EnumName(AudioClip{index}));
        const auto wave = WaveFile::Load(AudioClipPreset::PathOf(AudioClip{index}));
        ASSERT_TRUE(wave);
        const auto [lowest, highest] = std::ranges::minmax(wave->samples);
        // The peak in either direction: the lowest sample is negated so that a wave deeper than it
        // is high is measured too.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(3000), testing::Lt(26000)));
        // First and last sample must lie close together, since a jump between them would click
        // when the clip loops.
        EXPECT_NEAR(wave->samples.front(), wave->samples.back(), 400);
    }
}

TEST(Sounds, TheMixerLoopsMusicAndPlaysAnEffectOnce) {
    Mixer mixer;
    mixer.SetMusic(std::make_shared<WaveFile>(WaveFile{{100, 200}}), 1);
    mixer.PlayEffect(std::make_shared<WaveFile>(WaveFile{{50}}), 1, 1);
    std::array<qint16, 6> samples{};
    mixer.Render(samples);
    // Without the effect the music would read 100 100 200 200 100 100, its first sample returning
    // at the end as the loop begins again. The effect's 50 shows once, in the second value, and
    // not in the second round.
    const std::array expected{100, 150, 200, 200, 100, 100};
    EXPECT_THAT(samples, testing::Pointwise(testing::FloatNear(1), expected));
}

} // namespace
} // namespace brivane
