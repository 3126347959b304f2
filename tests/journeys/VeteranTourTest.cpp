#include "support/GameTest.h"
#include "support/OnlineActions.h"

namespace brivane {
namespace {

/// An event's button on the home screen, the popup it leads to, and what a first visit clicks to join.
struct Stop {
    QString button;
    QString popup;
    QStringList joining = {};
};

class VeteranTour : public GameTest {
protected:
    void Tap(const QString& path) {
        ASSERT_TRUE(StepUntilShown(path, 10)) << qPrintable(path + " is not among: " + Texts().join('|'));
        brivane::Tap(*this, path);
    }

    void Visit(const Stop& stop) {
        SCOPED_TRACE(qPrintable(stop.button));
        Tap(stop.button);
        for (const QString& step : stop.joining) {
            Step(3);
            Tap(step);
        }
        Step(3);
        EXPECT_TRUE(IsShown(stop.popup)) << qPrintable(Texts().join('|'));
        Tap(stop.popup + "/close");
        EXPECT_FALSE(IsOpen(stop.popup));
    }

    /// Events take turns, so the player comes back each day until all have been on offer.
    void VisitAll(std::vector<Stop> stops) {
        for (int day = 0; day < 14 && !HasFailure(); ++day) {
            std::erase_if(stops, [this](const Stop& stop) {
                if (!IsShown(stop.button))
                    return false;
                Visit(stop);
                return true;
            });
            if (stops.empty())
                return;
            Quit();
            clock.Advance(std::chrono::days{1});
            Launch();
            EnterOnline(*this);
            // The clan's events are offered once its page has been fetched.
            Tap("ScreenHomeController/tab4");
            ClosePopups(*this);
            Tap("ScreenHomeController/tab1");
            ClosePopups(*this);
        }
        for (const Stop& stop : stops)
            ADD_FAILURE() << qPrintable(stop.button) << " was not visited";
    }

    void ReadTheMail() {
        Tap("MailButton");
        Tap("MailPopup/Welcome to Brivane");
        Tap("MailDetailPopup/close");
        Tap("MailPopup/close");
    }

    void BrowseTheLeaderboards() {
        Tap("ScreenHomeController/tab3");
        Tap("LeaderboardUI/Players");
        EXPECT_TRUE(IsShown("PanelLeaderBoardUI"));
        Tap("LeaderboardUI/Clans");
        EXPECT_TRUE(IsShown("PanelClanLeaderBoardUI"));
    }

    void JoinAClanAndSayHello() {
        Tap("ScreenHomeController/tab4");
        Tap("ClanListPanel/Jam Session/view");
        Tap("ClanInfoPopup/join");
        ClosePopups(*this);
        Tap("ClanChatPanel/message");
        Type("Hello from the tour");
        Tap("ClanChatPanel/send");
        EXPECT_TRUE(StepUntil([this] { return ShowsText("Hello from the tour", "ClanChatPanel"); }, 5));
    }
};

// The lucky wheel is left out: it opens at a far higher level.
TEST_F(VeteranTour, VisitsTheMailTheLeaderboardsAClanAndEveryEvent) {
    TestServer server(*this);
    EnterOnline(*this);
    ReadTheMail();
    BrowseTheLeaderboards();
    JoinAClanAndSayHello();

    Restart();
    EnterOnline(*this);
    VisitAll({
        {"SeasonPassMenuButton", "PopupSeasonPass"},
        {"WeeklyTaskMenuButton", "WeeklyTaskPopup"},
        {"PiggyBankMenuButton", "PiggyBankPopup"},
        {"EndlessTreasureMenuButton", "EndlessTreasurePopup"},
        {"RaceEventButton", "RaceEventPopup", {"RaceEventPopup/start"}},
        {"WinStreakEventButton", "WinStreakEventPopup", {"StartEventPopup/start"}},
        {"PotionCraftEventButton",
         "PotionCraftEventPopup",
         {"StartEventPopup/start", "PotionTutorialPopup/continue"}},
        {"TreasureIslandEventButton",
         "TreasureIslandEventPopup",
         {"TreasureIslandEventPopup/start", "TreasureIslandEventPopup/continue"}},
        {"ClanEventButton", "ClanWeeklyEventPopup"},
        {"ClanTournamentButton", "ClanTournamentPopup"},
    });
}

} // namespace
} // namespace brivane
