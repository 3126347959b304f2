/*
 * Follows the daily reward through its cycle of 24 hours, in which five tiers are claimed in
 * order. The saved timer holds the start of the cycle in ticks, and the milestone flags hold the
 * claims; when a cycle runs out, the flags are cleared and the next one starts. The tests set
 * these keys or move the clock, then read the popup, the coins and the logged events.
 */
#include "framework/resources/GameResourceManager.h"
#include "home/HomeModule.h"
#include "support/HomeActions.h"
#include "support/ItemTree.h"
#include "support/StoreActions.h"

namespace brivane {
namespace {

using namespace std::chrono_literals;

constexpr auto kTimer = "DAILY_REWARD_TIMER";
constexpr auto kHint = "Get the above reward before getting this reward.";

class DailyReward : public GameTest {
protected:
    bool IsClaimed(int tier) { return Save().GetFlag(QString("DailyRewardMilestone-0-%1_Opened").arg(tier)); }
    TimeSpan TimeLeft() { return GetGame().Home().dailyReward.TimeLeft().value(); }
    qint64 TicksOf(DateTime time) { return (time - kMinDate).count() * 10'000; }
};

TEST_F(DailyReward, TiersAreClaimedInOrderAndAllButTheFirstNeedAVideo) {
    LaunchAtLevel(21);
    EXPECT_FALSE(IsOpen("DailyRewardUI"));
    const int coins = GetServices().resources.GetCoinQuantity();
    ClickHome(*this, "DailyRewardMenuButton");

    Click("tier1/get");
    EXPECT_TRUE(ShowsText("Get the above reward before getting this reward."));
    EXPECT_FALSE(IsOpen("AdSheet"));

    Click("tier0/get");
    CollectReward(*this, "RewardPopup");
    Click("tier0/get");
    Click("tier1/get");
    SkipAd(*this);
    EXPECT_FALSE(IsClaimed(1));
    // Tier 0 gives nothing the second time and the skipped ad earns nothing, so the coins have
    // grown by the 50 of one claim.
    EXPECT_EQ(GetServices().resources.GetCoinQuantity(), coins + 50);

    for (int tier = 1; tier < 5; ++tier) {
        Click(QString("tier%1/get").arg(tier));
        WatchAd(*this);
        CollectReward(*this, "RewardPopup");
        EXPECT_TRUE(IsClaimed(tier));
    }
    EXPECT_TRUE(GetServices().resources.IsResourceCurrentlyInfinite(ResourceType::HEART));
    EXPECT_EQ(LoggedEvents(*this).count("DailyReward_Get"), 5);
    EXPECT_EQ(LoggedEvents(*this).count("DailyReward_WatchVideo"), 4);
    EXPECT_EQ(Save().GetInt("HIDE_BTN_LOBBY_DAILY_REWARD"), 1);
    EXPECT_FALSE(IsShown("DailyRewardMenuButton"));

    clock.Advance(24h);
    // Lets the running game notice that the day is over. The new cycle makes tier 0 free again and
    // brings the hidden button back.
    Step(1.1);
    EXPECT_TRUE(ShowsText("Free", "tier0"));
    EXPECT_TRUE(ShowsText("5", "DailyRewardMenuButton"));
    EXPECT_GT(TimeLeft(), 24h - 2s);
}

TEST_F(DailyReward, ItsHintGoesWithThePopupHoweverItCloses) {
    LaunchAtLevel(21);
    for (const bool byItsButton : {true, false}) {
        ClickHome(*this, "DailyRewardMenuButton");
        Step(1.1);
        Click("tier1/get");
        auto* popup = Find("DailyRewardUI")->property("viewModel").value<QObject*>();
        ASSERT_TRUE(ShowsText(kHint, "NotificationManager")) << byItsButton;
        // The plate of the hint must not cover any text of the popup.
        EXPECT_THAT(TextsUnder(Find("DailyRewardUI"), Find("NotificationManager/plate")), testing::IsEmpty());
        if (byItsButton)
            Click("DailyRewardUI/close");
        else
            QMetaObject::invokeMethod(popup, "Hide");
        EXPECT_FALSE(IsOpen("DailyRewardUI")) << byItsButton;
        EXPECT_FALSE(ShowsText(kHint)) << byItsButton;
    }
}

TEST_F(DailyReward, ACycleThatEndedWhileAwayRestartsOnItsGridAndOpensThePopup) {
    // 77 h make three cycles of 24 h and 5 h more. The timer moves on by 72 h, not to the present
    // moment, so 19 h are left, which soon reads 18:59:5x.
    const DateTime start = clock.Now() - 77h;
    Save().SetString(kTimer, QString::number(TicksOf(start)));
    Save().SetInt("DailyRewardMilestone-0-0_Opened", 1);
    LaunchAtLevel(21);

    ASSERT_TRUE(StepUntilShown("DailyRewardUI"));
    EXPECT_FALSE(IsClaimed(0));
    EXPECT_EQ(Save().GetString(kTimer), QString::number(TicksOf(start + 72h)));
    EXPECT_FALSE(Texts("DailyRewardUI").filter("18:59:5").isEmpty());
    Step(1);
    EXPECT_FALSE(IsOpen("BlockUserInteraction"));
}

TEST_F(DailyReward, ADateTextIsConvertedAndAnythingElseStartsAfreshWithoutAReset) {
    hasWindow = false;
    Save().SetInt("DailyRewardMilestone-0-0_Opened", 1);
    // The date lies 10 h before the test clock, so 14 h remain. A word, a negative number and the
    // largest 64-bit number give no usable start, so each begins a full 24 h.
    for (const auto& [text, hoursLeft] :
         {std::pair{"01/07/2026 02:00:00", 14h}, {"soon", 24h}, {"-5", 24h}, {"9223372036854775807", 24h}}) {
        SCOPED_TRACE(text);
        Save().SetString(kTimer, text);
        LaunchAtLevel(21);
        EXPECT_EQ(std::chrono::round<std::chrono::hours>(TimeLeft()), hoursLeft);
        // The timer must have been rewritten as a number; a text left in place would convert to 0
        // and fail here.
        EXPECT_GT(Save().GetString(kTimer).toLongLong(), TicksOf(clock.Now() - 24h));
        EXPECT_TRUE(IsClaimed(0));
        Quit();
    }
}

} // namespace
} // namespace brivane
