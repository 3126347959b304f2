/*
 * Checks when interstitials and rewarded videos may show, what they call back and how failed loads
 * are retried. Remote values are scripted into the launch, then the tests call the ads controller
 * directly and answer the ad sheet by watching or skipping. The loading test runs headless and
 * counts load requests on the local ad service.
 */
#include "StoreTest.h"

namespace brivane {

namespace {

using Ads = StoreTest;
using AdLoading = HeadlessStoreTest;

TEST_F(Ads, AnInterstitialWaitsForItsLevelAndIntervalThenStopsTheGame) {
    LaunchScripted(5, [this] {
        SetRemoteValue(*this, "time_watchads", 45.9);
        // An empty value makes the level fall back to 4, which is why level 3 is refused below and
        // level 4 is not.
        SetRemoteValue(*this, "level_show_inter", {});
    });
    AdsController& ads = Store().ads;
    int callbacks = 0;
    const auto shows = [&](int level) {
        ads.ShowInterstitial(level, [&] { ++callbacks; });
        return IsOpen("AdSheet");
    };
    // Each refusal has a single cause: first the interval is still running at a sufficient level,
    // then the interval is over but the level too low. It ends after 42.5 stepped seconds, not 45,
    // as the launch takes up part of it.
    Step(41);
    EXPECT_FALSE(shows(4));
    Step(1.5);
    EXPECT_FALSE(shows(3));
    ASSERT_TRUE(shows(4));
    EXPECT_EQ(GetServices().scheduler.TimeScale(), 0);

    WatchAd(*this);
    EXPECT_EQ(GetServices().scheduler.TimeScale(), 1);
    // The two refused calls ran no callback.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Save().GetInt("InterstitialDisplayed"), 1);
    EXPECT_EQ(TimesLogged("show_inter"), 1);
    EXPECT_EQ(LastEvent("ad_impression").Parameter("ad_format"), "Interstitial");
    EXPECT_EQ(LastEvent("ad_revenue").Parameter("ad_type"), "Interstitial");
    EXPECT_FALSE(shows(4));
}

TEST_F(Ads, AVideoPaysOnlyWhenWatchedAndPostponesTheNextInterstitial) {
    LaunchScripted(5, [this] { SetRemoteValue(*this, "time_watchads", 1); });
    QStringList calls;
    const auto show = [&] {
        Store().ads.ShowRewardedVideo([&] { calls << "paid"; }, [&] { calls << "closed"; });
    };
    ASSERT_TRUE(Store().ads.CheckInterAdsAvailable());

    show();
    Step(1);
    SkipAd(*this);
    // Taking the list out with std::exchange leaves it empty, so each check sees the calls of one
    // showing.
    EXPECT_EQ(std::exchange(calls, {}), QStringList{"closed"});
    EXPECT_FALSE(Store().ads.CheckInterAdsAvailable());

    show();
    WatchAd(*this);
    EXPECT_EQ(std::exchange(calls, {}), (QStringList{"paid", "closed"}));
    EXPECT_EQ(TimesLogged("show_reward"), 1);

    // A video that cannot be displayed calls neither callback, and must not leave the game
    // stopped.
    Outside().ads.Rewarded().failsToDisplay = true;
    show();
    Step(0.1);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(GetServices().scheduler.TimeScale(), 1);
}

TEST_F(AdLoading, FailedLoadsBackOffUpToAMinuteAndRecover) {
    LaunchAtLevel(5);
    LocalFullScreenAd& video = Outside().ads.Rewarded();
    const Scheduler& scheduler = GetServices().scheduler;
    const auto secondsToNextLoad = [&] {
        const double from = scheduler.GameTime();
        // The limit of 70 seconds leaves room for the longest wait, 64. EXPECT is needed because
        // ASSERT cannot be used in a lambda that returns a value.
        EXPECT_TRUE(StepUntil([&, before = video.loadRequests] { return video.loadRequests > before; }, 70));
        return std::lround(scheduler.GameTime() - from);
    };
    video.failsToLoad = true;
    Store().ads.LoadRewardedAd();
    for (const long wait : {2, 4, 8, 16, 32, 64, 64})
        EXPECT_EQ(secondsToNextLoad(), wait);
    EXPECT_EQ(Outside().ads.Interstitial().loadRequests, 1);

    bool failed = false;
    Store().ads.ShowRewardedVideo([] {}, [&] { failed = true; });
    EXPECT_TRUE(failed);

    // The frame lets the load just requested succeed. That resets the delay, so the next failure
    // waits 2 seconds and not 64.
    video.failsToLoad = false;
    StepFrame();
    video.failsToLoad = true;
    Store().ads.LoadRewardedAd();
    EXPECT_EQ(secondsToNextLoad(), 2);
}

} // namespace

} // namespace brivane
