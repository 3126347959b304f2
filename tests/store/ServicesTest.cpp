/*
 * Tests the services around the store: remote settings, analytics, campaign links, reminders and
 * the rating prompt. Most tests script the outside services before or during launch, call one
 * service, and restart or quit to see what is kept in the save. The fixture aliases give each
 * group its own suite name over the same headless fixture. EventLog is tested alone, in a
 * temporary folder.
 */
#include "StoreTest.h"
#include "framework/AppEvents.h"

#include <QDir>

namespace brivane {

namespace {

using namespace std::chrono_literals;
using RemoteConfig = HeadlessStoreTest;
using Analytics = HeadlessStoreTest;
using Reminders = HeadlessStoreTest;
using Rating = HeadlessStoreTest;

TEST_F(RemoteConfig, AnUnreadableValueFallsBackWithoutSpoilingTheOthers) {
    // Each value gets a launch of its own, covering a missing value, text, non-finite, huge and
    // negative numbers, a bool and a list.
    for (const QVariant& bad : QVariantList{{}, "soon", "nan", "inf", 1e30, -5, true, QVariantList{1}}) {
        SCOPED_TRACE(bad.toString().toStdString());
        LaunchScripted(5, [&] {
            for (const char* key : {"time_watchads", "level_show_inter", "apple_fee", "bonus_gold_ads"})
                SetRemoteValue(*this, key, bad);
            SetRemoteValue(*this, "google_fee", 15);
            // A number sent as text is still read, and its fraction is cut off: "7.9" becomes 7.
            SetRemoteValue(*this, "ads_3boosters", "7.9");
            SetRemoteValue(*this, "win_streak_reward_type", {});
        });
        EXPECT_EQ(Store().ads.durationLoadInterstitial, 120);
        EXPECT_EQ(Store().ads.LevelShowInter, 4);
        EXPECT_EQ(Store().attribution.googleIapFee, 30);
        EXPECT_EQ(Store().ads.bonusGoldAds, 0);
        EXPECT_EQ(Store().ads.ads3Boosters, 7);
        EXPECT_EQ(Store().remoteConfig.WinStreakRewardType, 1);
        // The fallback of 1 is used but not written to the save, so it cannot pass for a fetched
        // value later.
        EXPECT_FALSE(Save().HasKey("win_streak_reward_type"));
        Quit();
    }
}

TEST_F(RemoteConfig, AValueNoLongerSentStaysAsLastFetchedAndAFailedFetchAppliesNothing) {
    LaunchScripted(5, [this] { SetRemoteValue(*this, "bonus_gold_ads", 50); });
    Quit();
    LaunchScripted(5, [this] { SetRemoteValue(*this, "bonus_gold_ads", {}); });
    // The 50 comes from the previous launch: a key missing from a successful fetch does not reset
    // what was fetched before.
    EXPECT_EQ(Store().ads.bonusGoldAds, 50);
    Quit();
    LaunchScripted(5, [this] { Outside().remoteConfig.fetchResult.status = FetchResult::Status::Throttled; });
    // 30 and 3 are the values in place before any fetch is applied. A successful fetch without
    // usable values would have made them 120 and 4, so these numbers show that nothing was
    // applied.
    EXPECT_EQ(Store().ads.durationLoadInterstitial, 30);
    EXPECT_EQ(Store().ads.LevelShowInter, 3);
}

TEST_F(Analytics, EarlyEventsAreDroppedAndOnlyEarlyLevelsAreNumbered) {
    // The script runs during launch, before analytics is ready, so the event is dropped and not
    // queued for later.
    LaunchScripted(200, [this] { Store().analytics.OnEvent("TooEarly"); });
    Store().analytics.OnLevelEvent("Win_Level");
    Save().SetInt("CURRENT_LEVEL", 201);
    Store().analytics.OnLevelEvent("Win_Level");
    Outside().analytics.failsToLog = true;
    Store().analytics.OnEvent("Refused");
    // Level 200 is the last to get a numbered event beside the plain one; level 201 gets the plain
    // one alone. The refused event appears just as a line in the log.
    EXPECT_EQ(LoggedEvents(*this), (QStringList{"Win_Level", "Win_Level_200", "Win_Level"}));
    EXPECT_TRUE(log.Contains("Ex:"));
}

TEST_F(Analytics, AMilestoneIsSentOnceInAnInstallation) {
    LaunchAtLevel(5);
    // Levels 2 and 90 are no milestones, and the second 80 must not be sent again.
    for (const int level : {2, 80, 80, 90})
        Store().attribution.LogCompleteLevel(level);
    EXPECT_EQ(LoggedEvents(*this), QStringList{"win_level_80"});
    Restart();
    Store().attribution.LogCompleteLevel(80);
    // The list of logged events starts empty after a restart, so 0 means the milestone was
    // remembered in the save.
    EXPECT_EQ(TimesLogged("win_level_80"), 0);
}

TEST_F(Analytics, OnlyANewCampaignIsRemembered) {
    LaunchAtLevel(5);
    // Clears the flag before each link, so that the value read back tells whether this very link
    // was taken.
    const auto accepts = [this](const QString& campaign) {
        Save().SetFlag("DeepLinkUpdated", false);
        Outside().attribution.DeepLinkReceived(
            {DeepLink::Status::Found, false, {{"deep_link_value", campaign}}});
        return Save().GetFlag("DeepLinkUpdated");
    };
    EXPECT_TRUE(accepts("Event_spring"));
    // The campaign already stored, an empty one and one that has "event" in the middle of its name
    // are all ignored, and the stored name stays.
    for (const char* ignored : {"Event_spring", "", "big_event_2"})
        EXPECT_FALSE(accepts(ignored)) << ignored;
    EXPECT_EQ(Save().GetString("DeeplinkUser"), "Event_spring");
}

TEST(EventLog, StaysBounded) {
    const QTemporaryDir folder;
    EventLog log(folder.filePath("events.log"));
    // At 500 characters each, the events come to at least a million characters, enough to make the
    // log drop old entries. Two files remain, each within the size limit.
    for (int event = 0; event < 2000; ++event)
        log.Add("filler", {{"text", QString(500, 'x')}});
    const QFileInfoList files = QDir(folder.path()).entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 2);
    for (const QFileInfo& file : files)
        EXPECT_LE(file.size(), EventLog::kMaxFileSize);
    EXPECT_EQ(log.Latest().size(), EventLog::kRemembered);
}

TEST_F(Reminders, LeavingReplacesThemAndStartingCancelsThem) {
    LaunchAtLevel(5);
    GetServices().app.FocusChanged(false);
    Step(1);
    // Leaving a second time must replace the reminders, not add to them: there are still two, and
    // their 24 and 72 hours count from this later moment.
    GetServices().app.FocusChanged(false);
    const std::vector<LocalNotification> pending = Outside().notifications.Pending();
    ASSERT_EQ(pending.size(), 2);
    EXPECT_EQ(pending[0].fireTime, clock.Now() + 24h);
    EXPECT_EQ(pending[1].fireTime, clock.Now() + 72h);

    Quit();
    Save().SetInt("NotifyOn", 0);
    // The script runs before the game has started up, when the reminders from the last session are
    // still pending. Once launched they are gone, and with NotifyOn at 0 leaving schedules none.
    LaunchScripted(5, [this] { EXPECT_EQ(Outside().notifications.Pending().size(), 2); });
    EXPECT_TRUE(Outside().notifications.Pending().empty());
    GetServices().app.FocusChanged(false);
    EXPECT_TRUE(Outside().notifications.Pending().empty());
}

TEST_F(Reminders, ARefusedPermissionIsNotAskedForAgain) {
    LaunchAtLevel(5);
    Outside().notifications.deniesPermission = true;
    Store().notifications.RequestAuthNoti();
    StepFrame();
    EXPECT_EQ(Outside().notifications.PromptCount(), 1);
    Restart();
    Store().notifications.RequestAuthNoti();
    // The prompt count also starts over with the restart, so 0 means the earlier refusal was
    // remembered.
    EXPECT_EQ(Outside().notifications.PromptCount(), 0);
}

TEST_F(Rating, RunsOnceAndFallsBackToTheStorePage) {
    struct Case {
        bool failsToPrepare, failsToLaunch;
        int launches, pages;
    };
    // A failed launch still counts as an attempt, hence one launch and one page. A failed
    // preparation never gets that far and goes straight to the page. The second press must change
    // neither number.
    for (const Case& expected : {Case{false, false, 1, 0}, {false, true, 1, 1}, {true, false, 0, 1}}) {
        // The key outlives Quit(), so without deleting it the later cases would count as already
        // rated.
        Save().DeleteKey("ShowRating");
        LaunchScripted(5, [&] {
            Outside().review.failsToPrepare = expected.failsToPrepare;
            Outside().review.failsToLaunch = expected.failsToLaunch;
        });
        for (int press = 0; press < 2; ++press) {
            Store().rating.RateAndReview();
            Step(0.1);
        }
        EXPECT_EQ(Outside().review.launches, expected.launches);
        EXPECT_EQ(Outside().review.openedPages.size(), expected.pages);
        EXPECT_EQ(Save().GetInt("ShowRating"), 1);
        Quit();
    }
}

} // namespace

} // namespace brivane
