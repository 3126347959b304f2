/*
 * These tests play the clan events through the game's own screens against a test server and a
 * clock moved by hand. Points and members are put into the server's world, the client then asks
 * for its clan, and buttons and popups are tapped by name while coins, texts and requests sent are
 * checked. Two tests also hand packets straight to the client, to reach scores, dates and
 * milestones that normal play would not give.
 */
#include "SocialTest.h"

#include "framework/config/ConfigNode.h"
#include "framework/ui/HomeMenu.h"
#include "support/LevelPlayer.h"

namespace brivane {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using testing::IsSupersetOf;

class ClanEvent : public SocialTest {
protected:
    /// The server's first week holds the weekly event, and its second a tournament.
    void EnterClan(int week) {
        // The clock moves before the player enters, so the session begins inside the wanted week;
        // week 0 leaves it where it is.
        clock.Advance(days{7 * week});
        Enter();
        mate = AddPlayer("Mate");
        World().JoinClan(mate, World().AddClan(me, {"Jellies"}));
    }

    // Points added to the server's world don't reach the client by themselves, so tests call this
    // after setting them up. Popups are closed at the end so that the next tap lands on the home
    // screen.
    void CheckClan() {
        GetGame().Social().clans.RequestClan(true);
        Settle(*this);
        ClosePopups(*this);
    }

    double Fill(const QString& popup) { return Find(popup + "/bar")->property("value").toDouble(); }
    bool IsOffered(const QString& button) { return GetServices().homeMenu.Find(button)->IsActive(); }

    // Set by EnterClan, and still 0 in a test that calls Enter directly.
    int mate = 0;
};

TEST_F(ClanEvent, TheWeeklyEventPaysAMilestoneOnceAndThenTheRankReward) {
    EnterClan(0);
    World().AddClanPoints(me, 40);
    World().AddClanPoints(mate, 110);
    EXPECT_FALSE(IsOffered("ClanEventButton"));
    CheckClan();
    Tap("ClanEventButton");
    EXPECT_THAT(Texts("ClanWeeklyEventPopup"), IsSupersetOf({"150/300", "Jellies", "Mate", "4d 13h"}));
    // The clan has 40 + 110 = 150 points. A milestone fills 0.33 of the bar, and 150 is one and a
    // half milestones, so 1.5 * 0.33 = 0.495.
    EXPECT_NEAR(Fill("ClanWeeklyEventPopup"), 0.495, 1e-9);
    EXPECT_FALSE(IsShown("milestone1/claim"));

    const int coins = Coins();
    // With the server frozen, the second click comes before the first is answered; the 100 coins
    // must still be paid once.
    server.isFrozen = true;
    Click("milestone0/claim");
    Click("milestone0/claim");
    server.isFrozen = false;
    Settle(*this);
    EXPECT_EQ(Coins(), coins + 100);
    Dismiss("OpenChestPopup");
    EXPECT_TRUE(IsShown("milestone0/claimed"));
    Tap("ClanWeeklyEventPopup/close");

    // Five days outlast the 4d 13h left, so the event is over and the next tap pays the rank
    // reward of 300.
    clock.Advance(days{5});
    Step(1.1);
    ClosePopups(*this);
    EXPECT_TRUE(ShowsText("Finished", "ClanEventButton"));
    Tap("ClanEventButton");
    EXPECT_EQ(Coins(), coins + 100 + 300);
    EXPECT_TRUE(IsOpen("OpenChestPopup"));
    EXPECT_FALSE(IsOffered("ClanEventButton"));
}

TEST_F(ClanEvent, ATournamentCountsDownAtOnceTurnsItsPageAndCelebratesTheRank) {
    EnterClan(1);
    const int rival = AddPlayer("Rival");
    World().AddClan(rival, {"Rivals"});
    World().AddClanPoints(rival, 900);
    World().AddClanPoints(me, 60);
    // The badge puts the mate above the separator, though only the player has scored. A smaller y
    // is higher on the screen.
    World().db.Run("UPDATE players SET has_badge = 1 WHERE id = ?", {mate});
    CheckClan();
    Tap("ClanTournamentButton");
    EXPECT_TRUE(ShowsText("4d 13h", "ClanTournamentPopup"));
    const auto heightOf = [this](const QString& name) { return CentreOf("ClanTournamentPopup/" + name).y(); };
    EXPECT_LT(heightOf("Mate"), heightOf("separator"));
    EXPECT_LT(heightOf("separator"), heightOf(GetServices().user.UserName()));

    // The bar is full at the fourth milestone. Claiming it turns the page to the next four, where
    // 60 points are halfway to the first: half of a quarter of the bar.
    EXPECT_DOUBLE_EQ(Fill("ClanTournamentPopup"), 1);
    const int coins = Coins();
    Tap("milestone3/claim");
    EXPECT_EQ(Coins(), coins + 150);
    Dismiss("OpenChestPopup");
    EXPECT_FALSE(IsShown("milestone3"));
    EXPECT_TRUE(IsShown("milestone7"));
    EXPECT_DOUBLE_EQ(Fill("ClanTournamentPopup"), 0.5 * 0.25);

    Tap("ClanTournamentPopup/Tournament");
    EXPECT_LT(heightOf("Rivals"), heightOf("Jellies"));
    Tap("ClanTournamentPopup/close");

    clock.Advance(days{5});
    Click("ClanTournamentButton");
    Settle(*this);
    EXPECT_TRUE(ShowsText("Your clan reached Top 2!"));
    EXPECT_EQ(Coins(), coins + 150 + 600);
    // The rewards are readable after 0.9 seconds, but the close button appears only in the next
    // 0.9.
    Step(0.9);
    EXPECT_THAT(Texts("ClanTournamentCompletePopup"), IsSupersetOf({"600", "x1", "1h"}));
    EXPECT_FALSE(IsShown("ClanTournamentCompletePopup/close"));
    Step(0.9);
    Tap("ClanTournamentCompletePopup/close");
    EXPECT_FALSE(IsOpen("ClanTournamentCompletePopup"));
}

TEST_F(ClanEvent, TheBarSurvivesAnyMilestones) {
    EnterClan(0);
    CheckClan();
    Tap("ClanEventButton");
    // Equal milestones must not divide by zero: 50 of 100 is half of 0.33, or 0.165. A score past
    // the last stops at 0.99. With only 100 sent, 250 lies midway between 200 and 300, giving 2.5
    // * 0.33 = 0.825. In the last row 0 is midway between INT_MIN and INT_MAX, a distance too wide
    // for an int.
    const std::tuple<std::vector<int>, int, double> cases[] = {{{100, 100, 100}, 50, 0.165},
                                                               {{100, 200, 300}, 5000, 0.99},
                                                               {{0, 0, 0}, -1, 0},
                                                               {{100}, 250, 0.825},
                                                               {{INT_MIN, INT_MAX, 5}, 0, 0.495}};
    for (const auto& [points, score, fill] : cases) {
        Packets().clan.TournamentInfoReceived({.PointReward = points});
        Packets().clan.InternalDataReceived({.clanInfo = {.ClanRaceScore = score}});
        EXPECT_NEAR(Fill("ClanWeeklyEventPopup"), fill, 1e-6) << score;
    }
}

TEST_F(ClanEvent, AButtonStaysForTwoDaysUnlessBothRankRewardsAreClaimed) {
    Enter();
    const struct {
        // A negative endsInDays means the event ended that many days ago. One claimed reward keeps
        // the button, both remove it, and after three days it goes even with nothing claimed.
        int season, endsInDays, clanClaim, memberClaim;
        bool event, tournament;
    } cases[] = {{0, -1, 1, 0, true, false},
                 {0, -1, 1, 1, false, false},
                 {0, -3, 0, 0, false, false},
                 {-1, 1, 0, 0, true, false},
                 {4, 1, 0, 1, false, true}};
    for (const auto& c : cases) {
        Packets().clan.TournamentInfoReceived({.ETime = clock.UtcNow() + days{c.endsInDays},
                                               .ClaimRewardRankClanTournament = c.clanClaim,
                                               .ClaimRewardRankUserInternal = c.memberClaim,
                                               .ClanSeasonId = c.season});
        EXPECT_EQ(IsOffered("ClanEventButton"), c.event) << &c - cases;
        EXPECT_EQ(IsOffered("ClanTournamentButton"), c.tournament) << &c - cases;
    }
    // The last row left this button offered, but the player entered without joining a clan.
    Tap("ClanTournamentButton");
    EXPECT_EQ(Toast(), "Not yet in clan");

    const int coins = Coins();
    // The weekly event's milestones are 0 to 2, so these indices lie below, just past and far
    // beyond them, and none may pay.
    Packets().clan.MilestonesGranted(0, {-1, 3, INT_MAX});
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(IsOpen("OpenChestPopup"));
}

TEST_F(ClanEvent, StandingsAreFetchedAgainOnlyAfterAWinAndAWaitCanBeClosed) {
    EnterClan(0);
    CheckClan();
    server.isFrozen = true;
    Tap("ClanEventButton");
    EXPECT_TRUE(IsShown("ClanWeeklyEventPopup/loading"));
    // What the game knows already is shown while the standing is on its way.
    EXPECT_THAT(Texts("ClanWeeklyEventPopup"), IsSupersetOf({"Jellies", "4d 13h"}));
    EXPECT_FALSE(ShowsText("Finished", "ClanWeeklyEventPopup"));
    Tap("ClanWeeklyEventPopup/close");
    EXPECT_FALSE(IsOpen("ClanWeeklyEventPopup"));
    server.isFrozen = false;
    Settle(*this);
    Tap("ClanEventButton");
    Tap("ClanWeeklyEventPopup/close");
    // The request sent while frozen also serves the second opening; only the win below makes the
    // standing stale.
    EXPECT_EQ(Sent(MT_REQUEST_CLAN_EVENT_INTERNAL), 1);

    LevelPlayer play(*this);
    play.Start();
    play.WinAndGoHome();
    Step(5);
    ClosePopups(*this);
    Tap("ClanEventButton");
    EXPECT_EQ(Sent(MT_USER_COMPLETE_LEVEL), 1);
    EXPECT_FALSE(ShowsText("0/300", "ClanWeeklyEventPopup"));
    EXPECT_EQ(Sent(MT_REQUEST_CLAN_EVENT_INTERNAL), 2);
}

TEST(ClanEventConfig, MilestonesThatDoNotRiseAreRefused) {
    QByteArray text = *ReadAsset("config/clan_events.json");
    // Repeating 20 shows that equal neighbours are refused, not just falling ones. The replaced
    // text must be in the asset, or nothing changes and nothing is thrown.
    text.replace("[10, 20, 35,", "[10, 20, 20,");
    EXPECT_THROW(ClanEventConfig::FromConfig(ConfigNode::Parse(text, "clan_events.json")), ConfigError);
}

} // namespace
} // namespace brivane
