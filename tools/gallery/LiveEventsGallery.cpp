/*
 * Takes the live events through their stages and snapshots the popup at each. SetUp launches the
 * game, and the tests then talk to the event controllers directly: start the event, report wins or
 * losses, open the popup and wait for its animation. The popup is opened again after a batch of
 * results, since that is when the progress is played out. No level is played in these tests.
 */
#include "Gallery.h"

#include "events/EventsModule.h"
#include "framework/user/UserController.h"

namespace brivane {
namespace {

class LiveEventsGallery : public Gallery {
protected:
    // Runs before each test body, so the tests start one second into the home screen and need no
    // launch of their own.
    void SetUp() override {
        LaunchAtLevel(1000);
        Step(1);
    }

    LiveEvents& Live() { return GetGame().Events().live; }

    void SnapAfter(double seconds, const QString& name) {
        Step(seconds);
        Snap(name);
    }

    // Calls the win callback once per level on the event passed in; the other events are not told.
    // A count of zero does nothing.
    static void Win(EventController& event, int levels) {
        for (int i = 0; i < levels; ++i)
            event.OnPlayerWinLevel();
    }
};

TEST_F(LiveEventsGallery, Race) {
    RaceEventController& race = Live().race;
    Snap("EventMenuButton");
    race.OpenEventPopup();
    SnapAfter(0.5, "RaceEventPopup-start");
    race.StartEvent();
    Win(race, 6);
    race.OpenEventPopup();
    SnapAfter(1, "RaceEventPopup-lanes");
    // Six wins before and four now make ten, which brings the player to the finish.
    Win(race, 4);
    race.OpenEventPopup();
    SnapAfter(2, "RaceEventPopup-finish");
    // Comes 4.4 s after the popup opened, the moment the long-name test below reaches in a single
    // step.
    SnapAfter(2.4, "RaceEventPopup-podium");
    ASSERT_TRUE(StepUntilShown("OpenChestPopup/continue"));
    Click("OpenChestPopup/continue");
    // The race's own button is waited for after the chest is dismissed; the assertions keep the
    // test from going on without it.
    ASSERT_TRUE(StepUntilShown("RaceEventPopup/continue"));
    SnapAfter(0.3, "RaceEventPopup-continue");
}

TEST_F(LiveEventsGallery, RaceWithTheLongestName) {
    // The widest letters, at the longest a player may type.
    GetServices().user.SetUserName(QString(16, 'W'));
    RaceEventController& race = Live().race;
    race.StartEvent();
    Win(race, 6);
    race.OpenEventPopup();
    SnapAfter(1, "RaceEventPopup-lanes-long");
    Win(race, 4);
    race.OpenEventPopup();
    SnapAfter(4.4, "RaceEventPopup-podium-long");
}

TEST_F(LiveEventsGallery, TreasureIsland) {
    TreasureIslandEventController& island = Live().island;
    island.OpenEventPopup();
    SnapAfter(0.5, "TreasureIslandEventPopup-start");
    island.StartEvent();
    SnapAfter(3.4, "TreasureIslandEventPopup-matching");
    Win(island, 3);
    island.OpenEventPopup();
    SnapAfter(2.2, "TreasureIslandEventPopup-map");
    // Seven wins in all complete the island. The event is then started afresh, and a single loss
    // is enough for the losing picture.
    Win(island, 4);
    island.OpenEventPopup();
    SnapAfter(2.5, "TreasureIslandEventPopup-win");
    island.StartEvent();
    island.OnPlayerLoseLevel();
    island.OpenEventPopup();
    SnapAfter(2.5, "TreasureIslandEventPopup-lose");
}

TEST_F(LiveEventsGallery, Tower) {
    WinStreakEventController& tower = Live().tower;
    tower.OpenEventPopup();
    SnapAfter(0.5, "StartEventPopup");
    Click("StartEventPopup/start");
    SnapAfter(0.5, "WinStreakEventPopup-ground");
    Win(tower, 4);
    tower.OpenEventPopup();
    SnapAfter(1.1, "WinStreakEventPopup-climb");
    SnapAfter(1, "WinStreakEventPopup-climbed");
    // Fifteen wins in all, counting the four above, for the picture of the top.
    Win(tower, 11);
    tower.OpenEventPopup();
    SnapAfter(3.5, "WinStreakEventPopup-top");
}

TEST_F(LiveEventsGallery, PotionCraft) {
    PotionCraftEventController& potion = Live().potion;
    // Picks through the popup's own buttons, unlike the later picks, which go straight to the
    // controller.
    const auto pick = [this](const std::vector<int>& colors) {
        for (const int color : colors)
            Click(QString("PotionCraftEventPopup/potion%1").arg(color));
    };
    potion.OpenEvent();
    potion.OpenEventPopup();
    SnapAfter(0.5, "StartEventPopup-potion");
    Click("StartEventPopup/start");
    SnapAfter(0.8, "StepByStepPopup");
    SnapAfter(1.4, "PotionTutorialPopup");
    Click("PotionTutorialPopup/continue");
    SnapAfter(0.2, "PotionCraftEventPopup-first");
    pick({0, 1, 2});
    SnapAfter(3.6, "PotionCraftEventPopup-pour");

    // The popup is put away and points are added, so that the picks below can be made without
    // waiting for pouring animations.
    potion.PopupEvent().Hide();
    potion.AddPotionPoint(20);
    const std::vector<int> hidden = potion.CorrectOrder();
    // The numbers are places in the hidden order, which needs at least four entries. Read as
    // guesses of four, 1 2 3 0 has every potion in the wrong place, 0 3 1 2 has just the first one
    // right, and the last 3 begins a third guess.
    for (const int slot : {1, 2, 3, 0, 0, 3, 1, 2, 3})
        potion.TryPickPotion(hidden[slot]);
    potion.OpenEventPopup();
    SnapAfter(0.5, "PotionCraftEventPopup");

    // Moves the saved stage to the stage count instead of solving the stages; counted from zero,
    // that is one past the last. Opening the popup again picks it up.
    Save().SetInt("POTION_CRAFT_EVENT_CURRENT_STAGE", potion.Config().StageCount());
    potion.OpenEventPopup();
    SnapAfter(0.5, "PotionCraftEventPopup-complete");
}

} // namespace
} // namespace brivane
