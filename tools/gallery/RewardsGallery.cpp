/*
 * Shows the reward popup, the chest popup and the chest bubble by calling the rewards service
 * directly, with no purchase or win behind them. The waits let the opening animations reach the
 * moment to be pictured.
 */
#include "Gallery.h"

#include "framework/rewards/RewardPopups.h"

namespace brivane {
namespace {

using enum ResourceType;

// Shared by the three tests below, so a change here alters the pictures of all three.
RewardData ThreeRewards() {
    return {{COIN, 500}, {TOOL_ITEM1, 3}, {INFI_HEART, 120}};
}

TEST_F(Gallery, RewardPopup) {
    LaunchAtLevel(20);
    GetServices().rewards.ShowReward(ThreeRewards(), false);
    Step(2);
    Snap("RewardPopup");

    // Ten rewards at once, to see how the popup lays out a crowd; it gets 3 s where three rewards
    // got 2.
    GetServices().rewards.ShowReward({{COIN, 12000},
                                      {TOOL_ITEM1, 3},
                                      {TOOL_ITEM2, 3},
                                      {TOOL_ITEM3, 3},
                                      {TOOL_ITEM4, 3},
                                      {INFI_BOOSTER1, 30},
                                      {INFI_BOOSTER2, 30},
                                      {INFI_BOOSTER3, 30},
                                      {INFI_HEART, 360},
                                      {NO_ADS, 1}},
                                     false);
    Step(3);
    Snap("RewardPopup-full");
}

TEST_F(Gallery, OpenChestPopup) {
    LaunchAtLevel(20);
    GetServices().rewards.ShowChestReward(ThreeRewards(), false, ChestType::Race, 0);
    Step(1);
    Snap("OpenChestPopup-closed");
    Step(2.5);
    Snap("OpenChestPopup");

    GetServices().rewards.ShowChestReward({{START_BOOSTER2, 2}}, false, ChestType::Building, 0);
    // Equals the 1 s and 2.5 s of the first chest together, so this one is also pictured open.
    Step(3.5);
    Snap("OpenChestPopup-gift");
}

TEST_F(Gallery, ChestInfoBubble) {
    LaunchAtLevel(20);
    GetServices().rewards.ShowChestInfo({400, 100}, ThreeRewards());
    Step(0.5);
    Snap("ChestInfoBubble");
}

} // namespace
} // namespace brivane
