/*
 * Runs journeys that cross from home into another part of the game: a level, the booster offer,
 * the settings, the server, the review and the event panel. The tests need no fixture of their
 * own, so the name is an alias of GameTest. Each launches at the level its journey needs and reads
 * the outcome from the screen, the save, the live events or the server's database.
 */
#include "events/EventsModule.h"
#include "events/LiveEvents.h"
#include "framework/resources/GameResourceManager.h"
#include "support/HomeActions.h"
#include "support/LevelPlayer.h"
#include "support/OnlineActions.h"

namespace brivane {
namespace {

using HomeJourney = GameTest;

TEST_F(HomeJourney, EveryPieceClearedInAWonLevelBecomesAnIngredient) {
    LaunchAtLevel(21);
    LevelPlayer play(*this);
    play.UseLevel(". .\n. .\nrrrr bbbb\n", {.presets = {"rrrr"}});
    play.Start();
    play.Drop(0);
    ASSERT_TRUE(ShowsText("97", "UIGamePlay/objectiveJELLY"));
    play.WinAndGoHome();
    EXPECT_EQ(Save().GetInt("BuildingFeatureCollectedIngredients"), 2);
}

TEST_F(HomeJourney, ABoosterThatHasRunOutAfterTheGiftIsOffered) {
    LaunchAtLevel(15);
    Step(2);
    Click("UnlockBoosterPopup/claim");
    Restart();
    // Fetched after the restart, so that it belongs to the running game. The whole gift is then
    // taken away to leave the player with none.
    GameResourceManager& resources = GetServices().resources;
    const int gift = resources.GetResourceQuantity(ResourceType::START_BOOSTER1);
    ASSERT_GT(gift, 0);
    resources.SetResourceQuantity(-gift, ResourceType::START_BOOSTER1);

    ClickHome(*this, "play");
    Click("SelectBoosterPopup/START_BOOSTER1");
    EXPECT_TRUE(IsOpen("BuyToolBoosterPopup"));
}

TEST_F(HomeJourney, TheMusicSwitchAgreesWithTheOneInALevel) {
    LaunchAtLevel(21);
    ClickHome(*this, "settings");
    Click("UISetting/Music");
    Click("UISetting/close");

    LevelPlayer play(*this);
    play.Start();
    Tap(*this, "PopupSetting/settings");
    Step(0.5);
    EXPECT_FALSE(Find("PopupSetting/music")->property("on").toBool());
    Click("PopupSetting/music");
    // Closes the menu so that the level can be won. The music was turned off at home and on again
    // here, hence ON at the end.
    Tap(*this, "PopupSetting/settings");
    play.WinAndGoHome();
    Step(3);
    ClosePopups(*this);
    ClickHome(*this, "settings");
    EXPECT_TRUE(ShowsText("ON", "UISetting/Music"));
}

TEST_F(HomeJourney, ANewNameAndAvatarReachTheServer) {
    TestServer server(*this, Population::Empty);
    Save().SetInt("AVATAR_ID", 0);
    const int me = EnterOnline(*this);
    ClickHome(*this, "avatar");
    Type("Mallow");
    Tap(*this, "RenamePopup/confirm");
    Click("choice4");
    Tap(*this, "save");

    auto& db = server.GetWorld().db;
    // Name and avatar are looked up in one row, so both must have reached this player's record.
    // Starting from avatar 0 makes choice 4 a real change.
    EXPECT_EQ(db.Int("SELECT id FROM players WHERE name = 'Mallow' AND avatar = 4"), me);
}

TEST_F(HomeJourney, YesStartsTheReview) {
    LaunchAtLevel(10);
    Click("PopupRate/yes");
    EXPECT_FALSE(IsOpen("PopupRate"));
    EXPECT_EQ(Save().GetInt("ShowRating"), 1);
}

TEST_F(HomeJourney, TheTestPanelDrivesTheEvents) {
    // Has to be set before the launch, as the button of the test panel is otherwise not shown.
    options.isDev = true;
    LaunchAtLevel(1000);
    ClosePopups(*this);
    LiveEvents& live = GetGame().Events().live;
    for (EventController* event :
         std::initializer_list<EventController*>{&live.race, &live.island, &live.tower}) {
        if (!event->IsEventActive())
            event->OpenEvent();
        event->StartEvent();
    }
    ClosePopups(*this);
    ClickHome(*this, "testPanel");

    const auto progress = [&live] {
        return std::array{live.tower.CurrentStreak(), live.island.CurrentLevel(), live.race.CurrentLevel()};
    };
    EXPECT_THAT(progress(), testing::ElementsAre(0, 1, 0));
    for (const QString event : {"WinStreak", "Treasure", "Race"})
        Click(event + "Win");
    // One press each moves the tower and the island up by one, but the race from 0 to 3.
    EXPECT_THAT(progress(), testing::ElementsAre(1, 2, 3));

    Click("WinStreakLose");
    EXPECT_EQ(live.tower.CurrentStreak(), 0);
    for (const char* shortcut :
         {"WinStreakContinue", "TreasureLose", "TreasureContinue", "RaceLose", "RaceContinue"})
        Click(shortcut);
    EXPECT_EQ(live.tower.CurrentStreak(), 1);
}

} // namespace
} // namespace brivane
