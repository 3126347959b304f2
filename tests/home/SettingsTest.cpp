/*
 * Toggles the music switch by clicks and checks that popup and save agree, whichever of them
 * changed last.
 */
#include "support/GameTest.h"

namespace brivane {
namespace {

using Settings = GameTest;

TEST_F(Settings, ASwitchIsSavedAndAgreesWithChangesMadeElsewhere) {
    LaunchAtLevel(5);
    Click("ScreenHomeController/settings");
    Step(0.3);

    Click("UISetting/Music");
    Step(1);
    // The fallback of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(Save().GetInt("MusicSetting", -1), 0);
    EXPECT_TRUE(ShowsText("OFF", "UISetting/Music"));
    Click("UISetting/close");
    EXPECT_FALSE(IsOpen("UISetting"));

    Save().SetInt("MusicSetting", 1);
    Click("ScreenHomeController/settings");
    Step(0.3);
    EXPECT_TRUE(ShowsText("ON", "UISetting/Music"));
    Click("UISetting/Music");
    Restart();
    EXPECT_EQ(Save().GetInt("MusicSetting", -1), 0);
}

} // namespace
} // namespace brivane
