/*
 * Brings the home screen and the popups opened from it into chosen states and takes a named
 * snapshot of each. A test writes save values or finishes building steps first, then launches, so
 * that the game comes up already in the state wanted. From there it clicks items by name and steps
 * time until the right moment is on screen. Tests that need a clan or a login also hold a
 * TestServer, made before the launch.
 */
#include "Gallery.h"

#include "events/EventsModule.h"
#include "framework/ui/HomeMenu.h"
#include "framework/ui/MenuButton.h"
#include "framework/ui/ScreenStack.h"
#include "home/HomeModule.h"
#include "net/NetModule.h"
#include "social/SocialModule.h"
#include "support/HomeActions.h"
#include "support/OnlineActions.h"
#include "support/TestServer.h"

namespace brivane {
namespace {

// Save key for the ingredients in hand; tests write it before launching so that home starts from a
// known count.
constexpr auto kBalance = "BuildingFeatureCollectedIngredients";

TEST_F(Gallery, ScreenHomeController) {
    // Without this mark the building lesson would open at level 2, as the Lessons test in
    // ToolsGallery.cpp shows, and cover the home screen.
    Save().SetInt("tutorial_done_BUILDING_FEATURE_HOME", 1);
    Save().SetInt(kBalance, 31);
    LaunchAtLevel(2);
    Snap("ScreenHomeController");
    ClickHome(*this, "tab0");
    Snap("ScreenHomeController-shop");
}

TEST_F(Gallery, ScreenHomeControllerUnlocked) {
    FinishEntities(*this, 9);
    FinishElements(*this, 9, 8);
    // In a clan, so that its event buttons carry the season's time left as they do in play.
    TestServer server(*this);
    LaunchAtLevel(10005);
    // The join is made in the server's own world, so the client is then told to ask for its clan,
    // and Settle lets the answer arrive.
    server.GetWorld().JoinClan(LogIn(*this), 1);
    GetGame().Social().clans.RequestClan(true);
    Settle(*this);
    GetGame().Events().live.potion.OpenEvent();
    Step(3);
    // Walks a copy of the active screens, because removing one while walking the stack's own list
    // could invalidate the loop.
    for (Screen* screen : std::vector(GetServices().screens.Active()))
        if (screen->GetLayer() == Layer::Popup)
            GetServices().screens.Remove(*screen);
    // Switches on the buttons of both side menus, whatever their own conditions say. The casts
    // hold as long as both models carry HomeMenuRow and their buttons are MenuButtons.
    for (QObject* side : {GetServices().homeMenu.Left(), GetServices().homeMenu.Right()})
        for (const HomeMenuRow& row : static_cast<RowModel<HomeMenuRow>*>(side)->Rows())
            static_cast<MenuButton*>(row.button)->SetActive(true);
    Step(0.1);
    Snap("ScreenHomeController-unlocked");
}

// As the buttons come in play, where one side holds more than the other.
TEST_F(Gallery, ScreenHomeControllerLateLevels) {
    TestServer server(*this);
    for (const int level : {1000, 10000}) {
        LaunchAtLevel(level);
        EnterOnline(*this);
        Snap(QString("ScreenHomeController-level%1").arg(level));
        // The same server serves both rounds, so the running game has to end before the next
        // launch.
        Quit();
    }
}

TEST_F(Gallery, BuildingFeatureUI) {
    FinishElements(*this, 0, 3);
    Save().SetInt(kBalance, 12);
    LaunchAtLevel(20);
    Snap("ScreenHomeController-hard");
    ClickHome(*this, "build");
    // Holds the button for 0.5 s instead of clicking it. The flight is caught 0.5 s after the
    // release and the result 0.45 s later, at 0.95 s.
    Press(CentreOf("build"));
    Step(0.5);
    Release(CentreOf("build"));
    Step(0.5);
    Snap("BuildingFeatureUI-flight");
    Step(0.45);
    Snap("BuildingFeatureUI");
    ClickHome(*this, "build");
    Snap("UIIntroGetIngredient");
}

TEST_F(Gallery, BuildingFeatureUINext) {
    // One step from the end of the first dessert.
    FinishElements(*this, 0, 5);
    Save().SetInt("BuildingFeatureAmountOfIngredientSpentOnAnElement", 20);
    Save().SetInt(kBalance, 50);
    LaunchAtLevel(21);
    ClickHome(*this, "build");
    Click("build");
    Step(3);
    // The build just clicked finishes the dessert and brings up a chest, which has to be collected
    // before home takes clicks again.
    CollectReward(*this, "OpenChestPopup");
    ClickHome(*this, "build");
    ClickHome(*this, "build");
    Step(1.2);
    Snap("BuildingFeatureUI-next");
}

TEST_F(Gallery, BuildingFeatureUICollection) {
    FinishEntities(*this, 2);
    LaunchAtLevel(21);
    ClickHome(*this, "tab2");
    Snap("BuildingFeatureUICollection");
    Quit();
    FinishEntities(*this, 8);
    Launch();
    Snap("ScreenHomeController-ghost");
    ClickHome(*this, "tab2");
    Snap("BuildingFeatureUICollection-gift");
    ClickHome(*this, "entity1");
    Snap("BuildingFeatureUI-presentation");
}

TEST_F(Gallery, DailyRewardUI) {
    LaunchAtLevel(21);
    ClickHome(*this, "DailyRewardMenuButton");
    Click("tier0/get");
    CollectReward(*this, "RewardPopup");
    Snap("DailyRewardUI");
    Step(1);
    // Tier 1 has not been claimed yet, so this press is out of turn and brings up the hint.
    Click("tier2/get");
    Step(0.5);
    Snap("DailyRewardUI-hint");
}

TEST_F(Gallery, Profile) {
    FinishEntities(*this, 2);
    LaunchAtLevel(21);
    ClickHome(*this, "avatar");
    Type("Mallow");
    Snap("RenamePopup");
    Click("RenamePopup/confirm");
    Snap("EditProfilePopup");
    Click("frameTab");
    Click("choice7");
    Snap("EditProfilePopup-frames");
    Click("EditProfilePopup/close");

    GetServices().home.ShowMyProfile();
    Step(0.5);
    Snap("PlayerProfilePopup-mine");
    TargetUserInfo other;
    other.realName = "Captain Custard";
    other.avaID = 13;
    other.borderID = 7;
    other.targetLevel = 1248;
    // Hands the profile straight to the packet handler, as if a server had answered, so this test
    // needs no TestServer.
    GetGame().Net().packets.account.ProfileReceived(other);
    Step(0.5);
    Snap("PlayerProfilePopup");
}

TEST_F(Gallery, UISetting) {
    Save().SetFlag("VibrationSetting", false);
    LaunchAtLevel(5);
    ClickHome(*this, "settings");
    Snap("UISetting");
}

TEST_F(Gallery, PopupRate) {
    // Nothing is clicked here: the popup comes up by itself after launching at this level.
    LaunchAtLevel(10);
    Snap("PopupRate");
}

TEST_F(Gallery, HomeTestController) {
    options.isDev = true;
    LaunchAtLevel(21);
    ClickHome(*this, "testPanel");
    Snap("HomeTestController");
}

} // namespace
} // namespace brivane
