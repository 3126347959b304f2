/*
 * Checks how a wheel draws a reward, charges for spins and hands over the prize. The first test
 * needs just a config; the others launch the game and either click through its own wheel or build
 * a second one with the same reward on all sectors, so the outcome is known. A spin saves its
 * prize at once, but the reward popup and the top bar follow seconds later, so the tests step
 * between those moments.
 */
#include "ProgressionsTest.h"

#include "framework/rewards/RewardItem.h"
#include "framework/rewards/RewardPopup.h"
#include "framework/text/StringFormatCls.h"
#include "framework/ui/ScreenStack.h"

namespace brivane {
namespace {

using namespace std::chrono_literals;

using LuckyWheel = ProgressionsTest;

/// A wheel of its own, beside the game's, on the same faces of the game.
LuckyWheelController::Uses WheelUses(Services& services) {
    return {.view = services,
            .progress = services,
            .reward = services,
            .bus = services.bus,
            .random = services.random,
            .decorationRandom = services.decorationRandom};
}

TEST(LuckyWheelConfig, ADrawFallsOnTheFirstRewardThatCoversIt) {
    // Weights add up in order and a bound belongs to the reward it closes: 1 and 3 give the bounds
    // 1 and 4, so a draw of 1 gives index 0 and 1.001 gives index 1. A draw past the total, such
    // as 4.1, falls back to index 0.
    const LuckyWheelConfig config{{{{}, 1}, {{}, 3}}, {10}, 0};
    for (const auto& [draw, index] : {std::pair(0.f, 0), {1.f, 0}, {1.001f, 1}, {4.f, 1}, {4.1f, 0}})
        EXPECT_EQ(config.RewardAt(draw), index) << draw;
}

TEST_F(LuckyWheel, EachSpinCostsMoreAndStopsOnTheRewardItGranted) {
    LaunchAtLevel(10000);
    Features().luckyWheel.AddPoints(65);
    Open("LuckyWheelMenuButton");

    // The 65 points pay for spins at 10, 20 and 30, leaving 55, 35 and 5. The second figure is the
    // price of the next spin, which stops rising at 30.
    for (const char* left : {"55/20", "35/30", "5/30"}) {
        const QPoint spin = CentreOf("LuckyWheelPopup/spin");
        ClickAt(spin);
        // This click and the one on close land while the wheel turns; neither may charge again or
        // shut the popup.
        ClickAt(spin);
        Click("LuckyWheelPopup/close");
        Step(6);
        EXPECT_TRUE(ShowsText(left, "LuckyWheelPopup"));
        EXPECT_FALSE(IsOpen("RewardPopup"));

        // The sector with the smallest y is the one on top, where the wheel stopped, and its index
        // also finds the reward in RewardItems.
        int top = 0;
        const auto sector = [](int index) { return QString("sector%1").arg(index); };
        for (int index = 1; index < LuckyWheelConfig::kSectorCount; ++index)
            if (CentreOf(sector(index)).y() < CentreOf(sector(top)).y())
                top = index;
        EXPECT_NEAR(CentreOf(sector(top)).x(), windowSize.width() / 2, 1);

        ASSERT_TRUE(StepUntilShown("RewardPopup/continue"));
        const auto won = Features().luckyWheel.popup.RewardItems()[top].value<RewardItem>();
        const Sprite& shown =
            (*static_cast<RewardPopup*>(GetServices().screens.FindActive("RewardPopup"))->Items())[0];
        EXPECT_EQ(shown.Art() + shown.Text(), won.icon + won.text);
        CloseReward("RewardPopup");
    }
    Click("LuckyWheelPopup/spin");
    EXPECT_EQ(Save().GetInt("LUCKY_WHEEL_SPIN_COUNT", 0), 3);
    EXPECT_EQ(HomeButton("LuckyWheelMenuButton").Badge(), "");
}

TEST_F(LuckyWheel, ALockedToolIsShownAsWhatWasPaidInstead) {
    Save().SetInt("LUCKY_WHEEL_CURRENT_POINT", 10);
    LaunchAtLevel(2);
    const LuckyWheelRewardData hammer{{ResourceType::TOOL_ITEM1, 1}, 1};
    LuckyWheelController wheel(WheelUses(GetServices()),
                               {std::vector(LuckyWheelConfig::kSectorCount, hammer), {10}, 0});
    const int coins = Coins();
    wheel.popup.Show();
    wheel.popup.Spin();
    // The coins are there as soon as Spin returns, before the reward popup is up.
    EXPECT_EQ(Coins(), coins + 50);

    CloseReward("RewardPopup");
    EXPECT_TRUE(ShowsText("50", "RewardPopup"));
    wheel.popup.Hide();
    StepFrame();
}

TEST_F(LuckyWheel, TheTopBarShowsThePrizeOnlyWhenTheRewardPopupDoes) {
    LaunchAtLevel(10000);
    const GameResourceManager& resources = GetServices().resources;
    const int coins = Coins();
    const struct {
        ResourceReward prize;
        const char* bar;
        std::function<bool()> isSaved;
        std::function<QString()> newFigure;
    } cases[] = {
        {{ResourceType::COIN, 100},
         "coinBar",
         [&] { return Save().GetInt("COIN") == coins + 100; },
         [&] { return StringFormatCls::DamageNumberFormat(resources.GetCoinQuantity()); }},
        {{ResourceType::INFI_HEART, 30},
         "heartBar",
         [&] { return Save().HasKey("HEART_INFI_ENDTIME"); },
         [&] { return resources.GetInfiniteHeartRemainTimeText(); }},
    };
    for (const auto& [prize, bar, isSaved, newFigure] : cases) {
        SCOPED_TRACE(bar);
        LuckyWheelController wheel(
            WheelUses(GetServices()),
            {std::vector(LuckyWheelConfig::kSectorCount, LuckyWheelRewardData{prize, 1}), {10}, 0});
        wheel.AddPoints(10);
        wheel.popup.Show();
        Step(0.3);
        // Taken before the spin, so that the bar can be held to its old texts for five seconds
        // although the prize is saved within a frame.
        const QStringList before = Texts(bar);
        wheel.popup.Spin();
        StepFrame();
        EXPECT_TRUE(isSaved());
        Step(5);
        EXPECT_EQ(Texts(bar), before);
        EXPECT_FALSE(Texts(bar).contains(newFigure()));

        ASSERT_TRUE(StepUntilShown("RewardPopup/continue"));
        Step(2.1);
        EXPECT_TRUE(Texts(bar).contains(newFigure())) << Texts(bar).join(", ").toStdString();
        Click("RewardPopup/continue");
        wheel.popup.Hide();
        StepFrame();
    }
}

} // namespace
} // namespace brivane
