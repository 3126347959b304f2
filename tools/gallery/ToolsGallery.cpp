/*
 * Films the boosters, the in-level tools, the lessons and the effects at a level's start and end.
 * LaunchWithTools prepares a save with the tools already received, and Film then steps through a
 * list of moments and snapshots each. Several tests move to another level inside the running game
 * by setting the user's level, without a new launch. The moments are matched to animation lengths
 * and have to follow them if those change.
 */
#include "Gallery.h"

#include "framework/requests/HomeRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/user/UserController.h"
#include "level/LevelModule.h"
#include "level/dice/DiceController.h"
#include "level/flow/GameController.h"
#include "level/prelevel/SelectBoosterPopup.h"
#include "store/StoreModule.h"
#include "support/LevelPlayer.h"

namespace brivane {
namespace {

using enum ResourceType;

struct Moment {
    /// Since the moment before.
    double seconds;
    // Passed to Snap as the picture's name.
    const char* name;
};

class ToolsGallery : public Gallery {
protected:
    // Gives two of each tool and marks the gifts as received, so that the unlock popups do not
    // come up over the test. All of this is saved before the launch. UnlockGifts launches without
    // it for that very reason.
    void LaunchWithTools(int level) {
        for (const ResourceType tool : GameGlobalConfig::TOOLS_USED_INGAME) {
            Save().SetInt(ResourceTypeName(tool), 2);
            Save().SetFlag("STATUS_RECEIVE_BOOSTER_INGAME_" + ResourceTypeName(tool), true);
        }
        Save().SetFlag("STATUS_RECEIVE_BOOSTER_STARTGAME", true);
        LaunchAtLevel(level);
        Step(1);
    }

    void Film(std::initializer_list<Moment> moments) {
        for (const auto& [seconds, name] : moments) {
            Step(seconds);
            Snap(name);
        }
    }

    LevelPlayer play{*this};
};

TEST_F(ToolsGallery, SelectBoosterPopup) {
    LaunchWithTools(14);
    SelectBoosterPopup& popup = *play.Level().selectBoosterPopup;
    popup.Show();
    Film({{0.5, "SelectBoosterPopup-targets"}});

    popup.Hide();
    // Changes the level under the running game; the popup was hidden and is shown again so that it
    // is filled for the new level.
    GetServices().user.SetCurrentLevel(16);
    GetServices().resources.SetResourceQuantity(3, START_BOOSTER1);
    GetServices().resources.SetResourceQuantity(3, START_BOOSTER2);
    Save().SetInt("Winstreak", 6);
    popup.Show();
    Step(0.5);
    Click("SelectBoosterPopup/START_BOOSTER1");
    Film({{0.2, "SelectBoosterPopup"}});
    Click("SelectBoosterPopup/info");
    Film({{0.5, "WinStreakInformation"}});

    popup.Hide();
    GetServices().user.SetCurrentLevel(20);
    GetServices().resources.AddResourceInfiniteDuration(30, START_BOOSTER3);
    GetGame().Store().remoteConfig.WinStreakRewardType = 0;
    // Shortens the streak from 6 to 3 for the last picture, which also has an unlimited booster
    // and another reward type.
    Save().SetInt("Winstreak", 3);
    popup.Show();
    Film({{0.5, "SelectBoosterPopup-hard"}});
}

TEST_F(ToolsGallery, UnlockGifts) {
    LaunchAtLevel(9);
    Film({{2, "UnlockBoosterIngamePopup"}});
    Quit();
    LaunchAtLevel(15);
    Film({{2, "UnlockBoosterStartgamePopup"}});
}

TEST_F(ToolsGallery, Lessons) {
    LaunchWithTools(2);
    Film({{1, "TutorialArrowBox"}});
    Click("build");
    Film({{1, "TutorialArrowBox-building"}});
    Click("build");

    // Goes into a level from wherever the game stands, so the lessons follow one another without
    // returning home or launching again.
    const auto enter = [this](int level) {
        GetServices().user.SetCurrentLevel(level);
        GetServices().home.EnterGameplay();
    };
    enter(1);
    Film({{0.9, "TutorialManager-drag"}});
    enter(3);
    Film({{1.5, "TutorialInfoBox"}});
    Click("TOOL_ITEM1");
    Film({{0.3, "UIUseBooster-lesson"}});
    enter(5);
    Film({{1.5, "TutorialPopupExplainObjective-candy"}});
    enter(8);
    Film({{1.5, "TutorialPopupExplainObjective-box"}});
    enter(10);
    Film({{1.5, "TutorialPopupExplainObjective-ice"}});
    // The two remaining tool lessons take the same steps, so they differ just in level, button and
    // picture name.
    for (const auto& [level, tool, name] : {std::tuple{6, "TOOL_ITEM2", "UIUseBooster-bow-lesson"},
                                            std::tuple{9, "TOOL_ITEM3", "UIUseBooster-cannon-lesson"}}) {
        enter(level);
        Step(1.5);
        Click(tool);
        Film({{0.3, name}});
    }
}

TEST_F(ToolsGallery, Tools) {
    // Set before the launch, for the cheat panel opened at the end.
    options.isDev = true;
    LaunchWithTools(15);
    play.Start();
    // Replays the level first, so that each tool meets a full board and not the one the last tool
    // left. Tools that ask for a target open UIUseBooster and get a cell to hit; the others act on
    // the click alone.
    const auto aim = [this](const char* button) {
        play.Level().game->ReplayLevel();
        play.Settle();
        Click(button);
        if (IsOpen("UIUseBooster")) {
            Snap("UIUseBooster");
            ClickAt(play.PointOf({2, 1}));
        }
    };
    aim("TOOL_ITEM1");
    Film({{1, "ToolHammer"}, {0.3, "ToolHammer-hit"}});
    aim("TOOL_ITEM2");
    Film({{0.5, "ToolBow"}, {0.21, "ToolBow-shot"}});
    aim("TOOL_ITEM3");
    Film({{0.9, "ToolCannon"}, {0.45, "ToolCannon-shot"}});
    aim("TOOL_ITEM4");
    Film({{1.25, "ToolShuffle"}});
    Step(4);
    Click("Cheat/toggle");
    Snap("Cheat");
}

TEST_F(ToolsGallery, OpeningAndDice) {
    Save().SetInt("Winstreak", 10);
    LaunchWithTools(15);
    play.Start();
    GameController& game = *play.Level().game;
    game.ClearLevel();
    // Set between clearing and starting, so that the boosters are there when the level starts.
    // Their effects play one after another, with the pictures at 0.9, 2.3, 2.9, 3.2 and 5.3 s.
    game.boostersUsed = {START_BOOSTER1, START_BOOSTER2, START_BOOSTER3};
    game.StartLevel();
    Film({{0.9, "WinStreakRewardShowUpAnim"},
          {1.4, "DeliveryPlate"},
          {0.6, "StartBoosterBoom"},
          {0.3, "StartBoosterPropeller"},
          {2.1, "StartBoosterLightBall"}});

    // Lets the boosters' effects finish before the win is forced, so that they do not run into the
    // dice.
    play.Settle();
    game.WinLevel();
    // Waits for the text rather than a fixed time, and the moments that follow are counted from
    // its appearance.
    ASSERT_TRUE(StepUntil([this] { return ShowsText("Reward"); }));
    Film({{1, "DiceEndGame"}, {0.9, "DiceEndGame-coins"}});
}

} // namespace
} // namespace brivane
