/*
 * Snapshots the clan, leaderboard, mail and profile screens against a test server that the fixture
 * owns. Tests go online with EnterOnline, or with EnterClan to lead a clan, and then shape what
 * the client sees. They change the server's world or database directly, freeze the server to hold
 * a loading state, close the socket to lose the link, or pass packets straight to the client's
 * handlers. Changes made on the server side need a fresh request before the client shows them.
 */
#include "Gallery.h"

#include "framework/requests/HomeRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/user/UserController.h"
#include "net/NetModule.h"
#include "social/SocialModule.h"
#include "support/OnlineActions.h"

namespace brivane {
namespace {

class SocialGallery : public Gallery {
protected:
    // The namespace is spelled out because a plain Tap here would find this member and hide the
    // free function.
    void Tap(const QString& path) { brivane::Tap(*this, path); }

    void TapAndSnap(const QString& path, const QString& name) {
        Tap(path);
        Snap(name);
    }

    /// As the leader of one of the invented clans.
    void EnterClan(int points) {
        me = EnterOnline(*this);
        World& world = server.GetWorld();
        world.JoinClan(me, 1);
        world.db.Run("UPDATE clans SET leader = ? WHERE id = 1", {me});
        world.AddClanPoints(me, points);
        // Asked for last, so that the clan that comes back already has the leader and the points
        // set above.
        GetGame().Social().clans.RequestClan(true);
        Settle(*this);
    }

    // Made together with the fixture, so it is there before a test launches the game, and it
    // outlasts the test body.
    TestServer server{*this};
    // The player's id on the server. EnterClan sets it; tests that call EnterOnline themselves
    // leave it at 0.
    int me = 0;
};

TEST_F(SocialGallery, Locked) {
    // Low enough that both tabs still show their locked state.
    LaunchAtLevel(999);
    ClosePopups(*this);
    TapAndSnap("tab4", "ClanUI-locked");
    TapAndSnap("tab3", "LeaderboardUI-locked");
}

TEST_F(SocialGallery, Lobby) {
    EnterOnline(*this);
    TapAndSnap("tab4", "ClanListPanel");
    TapAndSnap("ClanListPanel/Wobble Squad/view", "ClanInfoPopup-join");
    Tap("ClanInfoPopup/close");
    Tap("ClanUI/Search");
    Click("SearchClanPanel/query");
    Type("g");
    TapAndSnap("SearchClanPanel/search", "SearchClanPanel");
    TapAndSnap("ClanUI/Create", "CreateClanPanel");
    TapAndSnap("CreateClanPanel/chooseLogo", "ChangeClanLogoPopup");
    Tap("ChangeClanLogoPopup/logo2");

    // Waiting for the server's answer, after which the chat opens.
    GetServices().resources.SetCoinQuantity(GameGlobalConfig::CREATE_CLAN_COST);
    Click("CreateClanPanel/name");
    Type("Jelly Friends");
    // Frozen before the click, so that the answer is held back and the panel stays in its sent
    // state for the picture.
    server.isFrozen = true;
    Click("CreateClanPanel/create");
    Step(0.5);
    Snap("CreateClanPanel-sent");
}

// A minute without a link: the lobby stays in use, and a View says why nothing opens.
TEST_F(SocialGallery, Offline) {
    EnterOnline(*this);
    Tap("tab4");
    // With the server frozen before the link is closed, the client cannot get back online during
    // the wait.
    server.isFrozen = true;
    GetGame().Net().socket.Close();
    // Ten seconds past the clan request interval, so that a request falls due while there is no
    // link.
    Step(GameGlobalConfig::TIME_REQUEST_CLAN + 10);
    TapAndSnap("ClanListPanel/Wobble Squad/view", "ClanListPanel-offline");
    Tap("ClanUI/Search");
    Click("SearchClanPanel/query");
    Type("Pudding");
    TapAndSnap("SearchClanPanel/search", "SearchClanPanel-offline");
}

// The chat says why nothing went, clear of the messages.
TEST_F(SocialGallery, OwnClanOffline) {
    EnterClan(12);
    Tap("tab4");
    GetGame().Net().socket.Close();
    TapAndSnap("ClanChatPanel/info", "ClanChatPanel-offline");
}

TEST_F(SocialGallery, OwnClan) {
    EnterClan(12);
    Tap("tab4");
    Click("ClanChatPanel/message");
    Type("Hello everyone! Can anybody spare a heart or two?");
    Tap("ClanChatPanel/send");
    Tap("ClanChatPanel/callHelp");
    // The minute is jumped on the clock rather than stepped through; the step after it lets the
    // screen catch up.
    clock.Advance(std::chrono::minutes{1});
    Step(4);
    Snap("ClanChatPanel");

    TapAndSnap("ClanChatPanel/info", "ClanInfoPopup");
    // Rows in the popup go by the member's name, so the path is built from the server's list. Clan
    // 1 needs at least two members for this.
    TapAndSnap("ClanInfoPopup/" + server.GetWorld().Members(1).at(1).RealName, "ClickUserBubble");
    TapAndSnap("ClanInfoPopup/edit", "ChangeClanDescriptionPopup");
    ClosePopups(*this);
    GetGame().Social().clans.popupClanHelpList.Show();
    Step(0.5);
    Snap("HelpListPopup");
}

// A member who starts without a link: their clan, waiting for its chat.
TEST_F(SocialGallery, OwnClanBeforeTheLink) {
    EnterClan(12);
    // Frozen before the restart, so that the new run gets no chat and the waiting state lasts.
    server.isFrozen = true;
    Restart();
    ClosePopups(*this);
    TapAndSnap("tab4", "ClanChatPanel-awaited");
}

TEST_F(SocialGallery, DescriptionWithoutALink) {
    EnterClan(12);
    Tap("tab4");
    Tap("ClanChatPanel/info");
    Tap("ClanInfoPopup/edit");
    // The link goes while the popup is open, so confirming with Return finds nobody to send the
    // description to.
    GetGame().Net().socket.Close();
    PressKey(Qt::Key_Return);
    Step(0.3);
    Snap("ChangeClanDescriptionPopup-offline");
}

TEST_F(SocialGallery, LongestTexts) {
    EnterClan(0);
    const QString name(40, 'W');
    // The widest letters, at the longest a player may type.
    const QString playerName(16, 'W');
    World& world = server.GetWorld();
    // Neither update has a WHERE clause, so every clan and every player gets the long texts and
    // the lists further down are filled with them.
    world.db.Run("UPDATE clans SET name = ?, description = ?", {name, QString(300, 'M')});
    world.db.Run("UPDATE players SET name = ?", {playerName});
    // The client keeps its own copy of the name, which the database update does not touch.
    GetServices().user.SetUserName(playerName);
    // UserName holds the member's id as text, hence the conversion before it can speak in the
    // chat.
    server.Chat().Say(world.Members(1).at(1).UserName.toInt(), QString(120, 'M'));
    server.Chat().Say(me, QString(200, 'W'));
    GetGame().Social().clans.RequestClan(true);
    TapAndSnap("tab4", "ClanChatPanel-long");
    TapAndSnap("ClanChatPanel/info", "ClanInfoPopup-long");
    Tap("ClanInfoPopup/close");
    Tap("tab3");
    TapAndSnap("LeaderboardUI/Players", "PanelLeaderBoardUI-long");
    TapAndSnap("LeaderboardUI/Clans", "PanelClanLeaderBoardUI-long");
    Tap("tab1");
    Tap("MailButton");
    GetGame().Net().packets.mail.MailsReceived(
        {{.id = 1, .createTime = world.Now(), .title = QString(60, 'W'), .content = QString(400, 'M')}});
    Step(0.1);
    Snap("MailPopup-long");
    // Mails are found by their title, so this has to repeat the 60 letters given to the mail
    // above.
    TapAndSnap("MailPopup/" + QString(60, 'W'), "MailDetailPopup-long");
    ClosePopups(*this);

    GetServices().home.ShowMyProfile();
    Step(0.5);
    Snap("PlayerProfilePopup-long");
    ClosePopups(*this);
    TapAndSnap("ClanEventButton", "ClanWeeklyEventPopup-long");
    ClosePopups(*this);
    GetGame().Net().packets.clan.HelpListReceived({{.Id = 1, .RealName = playerName}});
    GetGame().Social().clans.popupClanHelpList.Show();
    Step(0.5);
    Snap("HelpListPopup-long");
}

TEST_F(SocialGallery, WeeklyEvent) {
    EnterClan(18);
    TapAndSnap("ClanEventButton", "ClanWeeklyEventPopup");
}

TEST_F(SocialGallery, ClanTournament) {
    clock.Advance(std::chrono::days{7});
    EnterClan(28);
    TapAndSnap("ClanTournamentButton", "ClanTournamentPopup");
    TapAndSnap("ClanTournamentPopup/Tournament", "ClanTournamentPopup-ranking");
    Tap("ClanTournamentPopup/close");
    // Added while the tournament is still running, so that the points count in its result.
    server.GetWorld().AddClanPoints(me, 500);
    // Twelve days in all since the test began. By then the tournament is over, and the same button
    // opens its result.
    clock.Advance(std::chrono::days{5});
    Tap("ClanTournamentButton");
    Step(1.5);
    Snap("ClanTournamentCompletePopup");
}

TEST_F(SocialGallery, Leaderboards) {
    EnterClan(0);
    // Points are filed under a week's number, so they have to go to the present week to show in
    // its ranking.
    server.GetWorld().AddTournamentPoints(me, 490, server.GetWorld().ThisWeek().number);
    TapAndSnap("tab3", "PanelTournamentUI");
    TapAndSnap("LeaderboardUI/Hall of Fame", "PanelTournamentUI-hall-of-fame");
    TapAndSnap("LeaderboardUI/Players", "PanelLeaderBoardUI");
    TapAndSnap("LeaderboardUI/Clans", "PanelClanLeaderBoardUI");
}

TEST_F(SocialGallery, LoneTournament) {
    EnterOnline(*this);
    // Clears everybody's points from the table, which leaves the player with no rivals in the
    // ranking.
    server.GetWorld().db.Run("DELETE FROM tournament_points WHERE points > 0");
    TapAndSnap("tab3", "PanelTournamentUI-alone");
}

TEST_F(SocialGallery, Waiting) {
    EnterOnline(*this);
    // Frozen after going online, so that the login goes through but the tabs' requests stay
    // unanswered and the loading state holds.
    server.isFrozen = true;
    Click("tab3");
    Step(1);
    Snap("LeaderboardUI-loading");
    Click("tab4");
    Step(1);
    Snap("ClanUI-loading");
    server.isFrozen = false;
}

TEST_F(SocialGallery, WaitingInClan) {
    EnterClan(18);
    server.isFrozen = true;
    Click("ClanEventButton");
    Step(1);
    Snap("ClanWeeklyEventPopup-loading");
    server.isFrozen = false;
}

TEST_F(SocialGallery, Mail) {
    EnterOnline(*this);
    Tap("MailButton");
    // Opened and closed first, so that the list is pictured with one mail already read.
    Tap("MailPopup/Welcome to Brivane");
    TapAndSnap("MailDetailPopup/close", "MailPopup");
    TapAndSnap("MailPopup/A gift to get you going", "MailDetailPopup");
}

TEST_F(SocialGallery, EmptyLists) {
    EnterClan(0);
    Tap("MailButton");
    // An empty list handed to the handler stands for a mailbox with nothing in it, whatever the
    // server holds.
    GetGame().Net().packets.mail.MailsReceived({});
    Step(0.1);
    Snap("MailPopup-empty");
    ClosePopups(*this);

    Tap("tab4");
    GetGame().Social().clans.popupClanHelpList.Show();
    Step(0.5);
    Snap("HelpListPopup-empty");
}

} // namespace
} // namespace brivane
