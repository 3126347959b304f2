/*
 * Takes a returning player round the mail, the leaderboards, a clan, the events, the star chest
 * and the wheel in one long run. The helpers are built on Tap, which waits for an item before
 * clicking it, and on CloseGreetings, which clears popups so that the home screen can be clicked
 * again. VisitAll works through a list of stops over several game days, moving the clock while the
 * game is closed. The order matters: a clan is joined before its events are visited, and the level
 * is raised only after the button it brings has been seen to be absent.
 */
#include "framework/resources/GameResourceManager.h"
#include "framework/ui/Screen.h"
#include "framework/ui/ScreenStack.h"
#include "framework/user/UserController.h"
#include "level/LevelModule.h"
#include "level/input/InputController.h"
#include "support/GameTest.h"
#include "support/ItemTree.h"
#include "support/LevelPlayer.h"
#include "support/OnlineActions.h"
#include "support/UnlistedKeys.h"

namespace brivane {
namespace {

/// An event's button on the home screen, the popup it leads to, and what a first visit clicks to join.
struct Stop {
    QString button;
    QString popup;
    // Clicked in this order, with three seconds before each. Empty when the button leads straight
    // to the popup.
    QStringList joining = {};
};

class VeteranTour : public GameTest {
protected:
    // A failed wait returns from this helper only, and the caller carries on. VisitAll therefore
    // looks at HasFailure() before it starts another day.
    void Tap(const QString& path) {
        ASSERT_TRUE(StepUntilShown(path, 10)) << qPrintable(path + " is not among: " + Texts().join('|'));
        // The qualification is needed: inside the class a plain Tap finds this member, which takes
        // no game argument.
        brivane::Tap(*this, path);
    }

    /// The popup on top, if any.
    Screen* TopPopup() {
        const std::vector<Screen*>& screens = GetServices().screens.Active();
        // The last popup in the active list counts as the topmost, hence the reversed search.
        // Screens on other layers are skipped even when they come later.
        const auto top = std::ranges::find(screens | std::views::reverse, Layer::Popup, &Screen::GetLayer);
        return top == screens.rend() ? nullptr : *top;
    }

    // Gathers names as a side effect of the walk: the callback returns false for every item, so
    // none is taken as a match that could end it. A path that finds nothing gives an empty list.
    QStringList NamesIn(const QString& path) {
        QStringList names;
        if (QQuickItem* root = Find(path))
            AnyVisible(root, [&](QQuickItem* item) {
                if (!item->objectName().isEmpty())
                    names << item->objectName();
                return false;
            });
        return names;
    }

    /// Closes whatever greets the player, each by its own button, the topmost first.
    void CloseGreetings() {
        // The bound turns popups that reopen forever into a failure instead of a hang.
        for (int round = 0; round < 30; ++round) {
            Step(0.6);
            ASSERT_TRUE(StepUntil([this] { return !IsOpen("BlockUserInteraction"); }));
            Screen* top = TopPopup();
            if (!top)
                return;
            const QString name = top->ViewName();
            const QStringList names = NamesIn(name);
            // Order is preference: a popup that has both buttons is closed by "close".
            const QStringList buttons{"close", "continue"};
            const auto button =
                std::ranges::find_if(buttons, [&](const QString& b) { return names.contains(b); });
            // Must stay fatal, because the iterator is dereferenced next.
            ASSERT_NE(button, buttons.end()) << qPrintable(name);
            Tap(name + "/" + *button);
            EXPECT_FALSE(IsOpen(name)) << qPrintable(name);
        }
        ADD_FAILURE() << "Popups keep coming.";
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

    /// Events take turns, so the player comes back each day until all have been on offer. On the first day,
    /// once in them, the player wins a level.
    void VisitAll(std::vector<Stop> stops) {
        for (int day = 0; day < 14 && !HasFailure(); ++day) {
            // The predicate does the visiting. Returning true removes the stop, so it is visited
            // once; a stop whose button is absent today stays for a later day.
            std::erase_if(stops, [this](const Stop& stop) {
                if (!IsShown(stop.button))
                    return false;
                Visit(stop);
                return true;
            });
            if (day == 0)
                WinALevel();
            if (stops.empty())
                return;
            // The clock moves while the game is closed, so the next launch begins on the new day.
            // The login has to be repeated after each launch.
            Quit();
            clock.Advance(std::chrono::days{1});
            Launch();
            LogIn(*this);
            CloseGreetings();
            // The clan's events are offered once its page has been fetched.
            Tap("ScreenHomeController/tab4");
            CloseGreetings();
            Tap("ScreenHomeController/tab1");
            CloseGreetings();
        }
        // Names whatever is left, whether the 14 days ran out or a failure ended the loop early.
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

    /// By the development build's test panel.
    void UseTheTestPanel(const std::function<void()>& use) {
        // The callback runs while the panel is open. Closing comes after it, and greetings are
        // cleared because the changes may have brought up new popups.
        Tap("ScreenHomeController/testPanel");
        use();
        Tap("HomeTestController/close");
        CloseGreetings();
    }

    void SetLevel(int level) {
        UseTheTestPanel([&] {
            Tap("HomeTestController/levelInput");
            Type(QString::number(level));
            Tap("HomeTestController/SetCurrentLevel");
        });
        // Read from the home screen after the panel has closed, so it shows that the new level has
        // reached the button.
        EXPECT_TRUE(ShowsText(QString("LEVEL %1").arg(level))) << qPrintable(Texts().join('|'));
    }

    void AddPoints(const QString& shortcut, int points) {
        UseTheTestPanel([&] {
            Tap("HomeTestController/pointsInput");
            Type(QString::number(points));
            Tap("HomeTestController/" + shortcut);
        });
    }

    /// A short level in place of the real one, won by a real drop.
    void WinALevel() {
        LevelPlayer play(*this);
        // The bottom left cell holds a red block, and the waiting block is red too. Dropped into
        // column 0 they clear as two pieces, exactly the objective of 2, so one drop wins.
        play.UseLevel(". . .\n. . .\n. . .\nrrrr . .",
                      {.objectives = {{ObjectiveType::JELLY, 2}}, .presets = {"rrrr"}});
        const int level = GetServices().user.CurrentLevel();
        Tap("ScreenHomeController/play");
        Tap("SelectBoosterPopup/play");
        ASSERT_TRUE(StepUntil([&] { return play.Level().input->View(); }));
        play.Drop(0);
        play.WaitFor("UIWin");
        Tap("UIWin/next");
        CloseGreetings();
        EXPECT_EQ(GetServices().user.CurrentLevel(), level + 1);
    }

    int Coins() { return GetServices().resources.GetCoinQuantity(); }

    void OpenTheStarChest() {
        AddPoints("AddStars", 30);
        // Read after the stars are added, so that only the chest can account for the gain.
        const int coins = Coins();
        Tap("StarChestButton");
        ASSERT_TRUE(StepUntilShown("OpenChestPopup/continue"));
        Step(3.2);
        Tap("OpenChestPopup/continue");
        EXPECT_FALSE(IsOpen("OpenChestPopup"));
        EXPECT_GT(Coins(), coins);
    }

    void SpinTheWheel() {
        AddPoints("AddLuckyWheelPoints", 10);
        Tap("LuckyWheelMenuButton");
        Tap("LuckyWheelPopup/spin");
        ASSERT_TRUE(StepUntilShown("RewardPopup/continue"));
        Step(3.2);
        Tap("RewardPopup/continue");
        EXPECT_FALSE(IsOpen("RewardPopup"));
        Tap("LuckyWheelPopup/close");
        EXPECT_FALSE(IsOpen("LuckyWheelPopup"));
        EXPECT_EQ(Save().GetInt("LUCKY_WHEEL_SPIN_COUNT"), 1);
    }

    void JoinAClanAndSayHello() {
        Tap("ScreenHomeController/tab4");
        Tap("ClanListPanel/Jam Session/view");
        Tap("ClanInfoPopup/join");
        CloseGreetings();
        Tap("ClanChatPanel/message");
        Type("Hello from the tour");
        Tap("ClanChatPanel/send");
        // The message is given five seconds to appear in the chat, since sending it does not have
        // to show it at once.
        EXPECT_TRUE(StepUntil([this] { return ShowsText("Hello from the tour", "ClanChatPanel"); }, 5));
    }
};

// A returning player with a save at level 1000. The star chest and the lucky wheel open far later, so the
// player climbs to them with the development build's test panel.
TEST_F(VeteranTour, VisitsTheMailTheLeaderboardsAClanEveryEventTheStarChestAndTheWheel) {
    // Set before anything starts, because the test panel used further down belongs to the
    // development build.
    options.isDev = true;
    TestServer server(*this);
    LogIn(*this);
    CloseGreetings();
    ReadTheMail();
    BrowseTheLeaderboards();
    JoinAClanAndSayHello();

    Restart();
    LogIn(*this);
    CloseGreetings();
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

    // The button is absent at level 1000 and tapped at 2000. The wheel's is likewise absent at
    // 2000 and tapped at 10000.
    EXPECT_FALSE(IsShown("StarChestButton"));
    SetLevel(2000);
    OpenTheStarChest();
    EXPECT_FALSE(IsShown("LuckyWheelMenuButton"));
    SetLevel(10000);
    SpinTheWheel();
    EXPECT_THAT(UnlistedKeys(options.dataDir + "/save.db"), testing::IsEmpty());
}

} // namespace
} // namespace brivane
