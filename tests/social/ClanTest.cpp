/*
 * Drives the game's clan pages through taps and key presses, and checks them against a test server
 * whose world the tests edit directly. A typical test enters the game, arranges players and clans
 * through World(), acts on the page, then compares shown texts, message text, packet counts and
 * server records. Setting server.isFrozen holds the server's answers back, which exposes the state
 * between a press and its reply; Settle lets the exchange finish once it is lifted. Closing the
 * socket plays a lost link, and a wait for IsLoggedIn marks its return. Order matters: a freeze or
 * a close has to come before the press it is meant to catch.
 */
#include "SocialTest.h"

#include "framework/requests/ShopRequests.h"
#include "framework/sound/AudioClipPreset.h"
#include "platform/Platform.h"
#include "platform/audio/SilentAudioOutput.h"
#include "support/ItemTree.h"

namespace brivane {
namespace {

using namespace std::chrono_literals;
using testing::IsSupersetOf;

class Clan : public SocialTest {
protected:
    /// The player and Mate, with the chat open.
    void EnterClan(bool asLeader) {
        // One flag decides the player's rights: the one who founds the clan leads it, the other
        // joins as a plain member. Tests of editing, kicking or handing over the lead pass true.
        Enter();
        mate = AddPlayer("Mate");
        clan = World().AddClan(asLeader ? me : mate, {"Jellies", "Old words"});
        World().JoinClan(asLeader ? mate : me, clan);
        // Opened last, when both players already belong to the clan, so the page comes up on the
        // chat and not on the lobby.
        OpenClanPage(*this);
    }

    /// Offline, the create page takes typing; once the frozen server is back, the list shows "Level".
    void ExpectTheLobbyInUseUntilTheServerIsBack() {
        // Callers must arrive with the server frozen, the player in no clan, and a clan named
        // "Level" in the world. The ASSERT inside leaves just this helper and not the test, so the
        // callers make it their last step.
        Tap("ClanUI/Create");
        TypeInto(*this, "CreateClanPanel/name", "Quiet");
        EXPECT_TRUE(ShowsText("Quiet", "CreateClanPanel"));

        server.isFrozen = false;
        ASSERT_TRUE(StepUntil([this] { return GetServices().user.IsLoggedIn(); }, 11));
        Settle(*this);
        Tap("ClanUI/Join");
        EXPECT_TRUE(IsShown("ClanListPanel/Level"));
    }

    // For use after a test has changed the server's chat directly. The client has asked for
    // nothing then, so time has to pass before Settle, or the change may not have been sent out
    // yet.
    void WaitForPush() {
        Step(1.1);
        Settle(*this);
    }

    /// Taps with the message cleared first, and gives what the tap had it say.
    QString ToastOfTap(const QString& path) {
        // Without the clearing, a message left over from an earlier tap with the same text would
        // pass for a new one. Tests that expect "No connection!" several times in a row depend on
        // this.
        GetServices().message.Show({});
        Tap(path);
        return Toast();
    }

    // An empty result means the message hides no text of the view. Callers that wait for the
    // message check first that its plate is shown, since the result says nothing about a message
    // that has yet to appear.
    QStringList TextsUnderTheMessage(const QString& view) {
        return TextsUnder(Find(view), Find("NotificationPopup/plate"));
    }

    // Ids given by the world, set in EnterClan. They stay 0 in tests that call just Enter, which
    // must keep ids of their own.
    int mate = 0;
    int clan = 0;
};

TEST_F(Clan, BelowTheUnlockLevelBothPagesAreLockedAndNothingIsSent) {
    // 999 is one level short of the 1000 named in the texts below, so this tests the last locked
    // level.
    LaunchAtLevel(999);
    ClosePopups(*this);
    OpenClanPage(*this);
    EXPECT_TRUE(ShowsText("Reach Level 1000 to unlock Clan", "ClanUI"));
    OpenLeaderboard(*this);
    EXPECT_TRUE(ShowsText("Reach Level 1000 to unlock Leaderboard", "LeaderboardUI"));
    EXPECT_FALSE(IsShown("loading"));
    EXPECT_EQ(Sent(MT_AUTO_REGISTER), 0);
}

TEST_F(Clan, AnEmptyLobbyShowsItsPictureOnlyOnceTheServerHasAnswered) {
    Enter();
    // Frozen before the tab is opened, so the page's request stays unanswered. An empty list and a
    // list not yet received would otherwise look alike; the loading sign must stand for the
    // second.
    server.isFrozen = true;
    Click("ScreenHomeController/tab4");
    Step(1);
    EXPECT_TRUE(IsShown("ClanUI/loading"));
    EXPECT_FALSE(IsShown("ClanListPanel/empty"));
    server.isFrozen = false;
    Settle(*this);
    EXPECT_FALSE(IsShown("ClanUI/loading"));
    EXPECT_TRUE(IsShown("ClanListPanel/empty"));
}

TEST_F(Clan, OnePlayerFoundsItAnotherJoinsChatsAndIsRemoved) {
    // A second complete game on the same server, so that what one player does can be checked on
    // the other's screen. Calls on it are spelled guest or brivane::Tap, because the bare names
    // act on the fixture's own game.
    GameHarness guest;
    server.Serve(guest);
    // The markup in the name is deliberate: further down it has to appear letter for letter in the
    // chat and the member list, not as italics.
    guest.Save().SetString("USER_NAME", "<i>Guest");
    Enter();
    EnterOnline(guest);

    OpenClanPage(*this);
    Tap("ClanUI/Create");
    TypeInto(*this, "CreateClanPanel/name", "   ");
    Tap("CreateClanPanel/create");
    EXPECT_EQ(Toast(), "Clan name is empty");
    // One Backspace for each of the three spaces typed above, which counted as an empty name
    // though the field was not empty.
    for (int blank = 0; blank < 3; ++blank)
        PressKey(Qt::Key_Backspace);
    Type("Żelki 🍓");
    // SetCoinQuantity adds its argument to the balance. 299 - Coins() therefore brings the player
    // to exactly 299, one coin below the price, and the later call with 1 makes it 300.
    Resources().SetCoinQuantity(299 - Coins());
    Tap("CreateClanPanel/create");
    EXPECT_EQ(Toast(), "Not enough coin");

    Resources().SetCoinQuantity(1);
    Tap("CreateClanPanel/chooseLogo");
    Tap("ChangeClanLogoPopup/logo2");
    // With the answer held back the balance must still be 300: the price is taken when the server
    // confirms the clan, not at the press. After the thaw it falls to 0.
    server.isFrozen = true;
    Tap("CreateClanPanel/create");
    EXPECT_EQ(Coins(), 300);
    server.isFrozen = false;
    ASSERT_TRUE(StepUntilShown("ClanChatPanel"));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Find("ClanChatPanel/logo")->property("name"), "art/clan/logo_strawberry");
    Tap("ClanChatPanel/info");
    EXPECT_THAT(Texts("ClanInfoPopup"), IsSupersetOf({"Żelki 🍓", "1/50"}));
    Tap("ClanInfoPopup/close");

    OpenClanPage(guest);
    brivane::Tap(guest, "ClanUI/Search");
    brivane::Tap(guest, "SearchClanPanel/search");
    EXPECT_EQ(guest.GetServices().message.Text(), "No clan founded!");
    // A piece from the middle of the name, without its first letter, which shows that the search
    // matches parts of a name.
    TypeInto(guest, "SearchClanPanel/query", "elki");
    guest.PressKey(Qt::Key_Return);
    Settle(guest);
    brivane::Tap(guest, "SearchClanPanel/view");
    brivane::Tap(guest, "ClanInfoPopup/join");
    EXPECT_FALSE(guest.IsOpen("ClanInfoPopup"));

    // Return on two blanks must send nothing. The total of one chat packet checked below belongs
    // to the text typed afterwards.
    TypeInto(guest, "ClanChatPanel/message", "  ");
    guest.PressKey(Qt::Key_Return);
    server.isFrozen = true;
    guest.Type("<b>hi</b>");
    guest.PressKey(Qt::Key_Return);
    // The sender's own line is not shown ahead of the server's answer, so sender and readers get
    // it by the same way.
    EXPECT_FALSE(guest.ShowsText("<b>hi</b>"));
    server.isFrozen = false;
    server.Settle();
    EXPECT_EQ(Sent(MT_SEND_NEW_CHAT_CLANGROUP), 1);
    // The cast gives both list entries the type GameHarness*; a braced list with a Clan* and a
    // GameHarness* would not compile in a range-for.
    for (GameHarness* game : {static_cast<GameHarness*>(this), &guest})
        EXPECT_THAT(game->Texts("ClanChatPanel/list"), IsSupersetOf({"<i>Guest", "<b>hi</b>"}));
    EXPECT_EQ(Find("ClanChatPanel/words")->property("textFormat").toInt(), Qt::PlainText);

    Tap("ClanChatPanel/info");
    Tap("ClanInfoPopup/<i>Guest");
    Tap("ClickUserBubble/kick");
    server.Settle();
    EXPECT_FALSE(IsOpen("ClickUserBubble"));
    EXPECT_FALSE(ShowsText("<i>Guest", "ClanInfoPopup"));
    // The guest has pressed nothing since the chat: the removal alone must take that game from the
    // chat back to the lobby.
    EXPECT_TRUE(guest.IsShown("ClanUI/Join"));
    EXPECT_FALSE(guest.IsShown("ClanChatPanel"));
}

TEST_F(Clan, CreateIsTakenOnceEachTimeItsPageIsShown) {
    Enter();
    // Exactly enough for two clans at 300 each, so a price taken twice in the first round would
    // leave 0 where 300 is expected.
    Resources().SetCoinQuantity(600 - Coins());
    const auto pressCreateTwice = [this] {
        OpenClanPage(*this);
        Tap("ClanUI/Create");
        TypeInto(*this, "CreateClanPanel/name", "Twice");
        // The position is looked up once, before the first click, so that the second click lands
        // on the same spot whatever the first has done to the button.
        const QPoint create = CentreOf("CreateClanPanel/create");
        ClickAt(create);
        ClickAt(create);
        // The page greys the button, but the rule is the panel's own.
        GetGame().Social().clans.clanUI.panelCreateClan.OnClickCreateClan();
        ASSERT_TRUE(StepUntilShown("ClanChatPanel"));
        Settle(*this);
    };
    pressCreateTwice();
    EXPECT_EQ(Sent(MT_CREAT_CLAN), 1);
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Toast(), "");

    // A member sees the chat and not the lobby, so the clan must be left before the second round.
    // That round shows that the guard against double presses is lifted when the page is shown
    // again, and does not last for the whole run.
    Tap("ClanChatPanel/info");
    Tap("ClanInfoPopup/leave");
    pressCreateTwice();
    EXPECT_EQ(Sent(MT_CREAT_CLAN), 2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Toast(), "");
}

TEST_F(Clan, ATypedRequiredLevelCountsAtOnceAndStaysInRange) {
    Enter();
    OpenClanPage(*this);
    Tap("ClanUI/Create");
    // Clears the field from its end and types anew. Ten Backspaces are enough for the longest
    // value used, 2147483647, which has ten digits; on a shorter text the surplus presses do
    // nothing.
    const auto retype = [this](const QString& text) {
        Click("CreateClanPanel/level");
        PressKey(Qt::Key_End);
        for (int digit = 0; digit < 10; ++digit)
            PressKey(Qt::Key_Backspace);
        Type(text);
    };
    // Typed text, button pressed, value expected. 1 cannot go lower. -7 counts as 1, so one step
    // up gives 2. 2147483647 is the largest 32-bit int and must stay there instead of wrapping
    // round to a negative number. In 41x the letter is dropped, and 41 steps up to 42.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1", "levelDown", "1"},
        {"-7", "levelUp", "2"},
        {"2147483647", "levelUp", "2147483647"},
        {"41x", "levelUp", "42"}};
    for (const auto& [typed, button, shown] : cases) {
        retype(typed);
        Tap(QString("CreateClanPanel/") + button);
        EXPECT_TRUE(ShowsText(shown, "CreateClanPanel/level")) << typed;
    }

    // No level button follows this time: the typed number itself has to reach the server, without
    // a step up or down to make it count.
    retype("1200");
    TypeInto(*this, "CreateClanPanel/name", "High");
    Resources().SetCoinQuantity(300);
    Tap("CreateClanPanel/create");
    EXPECT_EQ(World().Clans().at(0).RequiredLevel, 1200);
}

TEST_F(Clan, JoiningNeedsTheRequiredLevelAndLeadsFromTheLeaderboardToTheChat) {
    Enter();
    // The two requirements lie on either side of the player's level: 1001 is one too high and
    // hides the join button, 1000 is just met.
    World().AddClan(AddPlayer("A"), {.name = "Above", .requiredLevel = 1001});
    World().AddClan(AddPlayer("B"), {.name = "Level", .requiredLevel = 1000});
    OpenLeaderboard(*this);
    Tap("LeaderboardUI/Clans");
    Tap("PanelClanLeaderBoardUI/Above");
    EXPECT_FALSE(IsShown("ClanInfoPopup/join"));
    // Calls the handler behind the hidden button. The level rule has to hold there too, so still
    // no join packet may go out.
    GetGame().Social().clans.popupClanInfo.OnClickJoinClan();
    Settle(*this);
    EXPECT_EQ(Sent(MT_JOIN_CLAN), 0);
    Tap("ClanInfoPopup/close");
    Tap("PanelClanLeaderBoardUI/Level");
    // Two clicks on a remembered spot make one request. A second request would have shown up in
    // the count.
    const QPoint join = CentreOf("ClanInfoPopup/join");
    ClickAt(join);
    ClickAt(join);
    Settle(*this);
    EXPECT_EQ(Sent(MT_JOIN_CLAN), 1);
    EXPECT_NE(Toast(), "Clan is full");

    Tap("ClanChatPanel/info");
    // The player joined as a plain member, so the description cannot be edited, and the bubble on
    // another member offers the profile but neither the kick nor the change of leader.
    EXPECT_FALSE(IsShown("ClanInfoPopup/edit"));
    Tap("ClanInfoPopup/B");
    EXPECT_EQ(Texts("ClickUserBubble"), QStringList{"Profile"});
    Tap("ClanInfoPopup/leave");
    EXPECT_FALSE(IsOpen("ClanInfoPopup"));
    EXPECT_TRUE(IsShown("ClanListPanel/Above"));
    EXPECT_FALSE(GetGame().Social().clans.MyClan().Exists());
}

TEST_F(Clan, ADescriptionWrittenWithoutALinkStaysInItsPopup) {
    EnterClan(true);
    Tap("ClanChatPanel/info");
    Tap("ClanInfoPopup/edit");
    // The popup opens with the present description and takes keys at once, so this makes "Old
    // words!" of "Old words".
    Type("!");
    GetGame().Net().socket.Close();
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Toast(), "No connection!");
    EXPECT_TRUE(IsShown("ChangeClanDescriptionPopup"));
    EXPECT_THAT(TextsUnderTheMessage("ChangeClanDescriptionPopup"), testing::IsEmpty());
    EXPECT_FALSE(ShowsText("Old words!", "ClanInfoPopup"));

    ASSERT_TRUE(StepUntil([this] { return GetServices().user.IsLoggedIn(); }, 11));
    // The text is not typed again: Return now sends the draft that the failed attempt left in the
    // popup.
    Click("ChangeClanDescriptionPopup");
    PressKey(Qt::Key_Return);
    Settle(*this);
    EXPECT_EQ(World().FindClan(clan)->ClanDescription, "Old words!");
}

TEST_F(Clan, ARefusedDescriptionGivesWayToTheLastAcceptedOne) {
    EnterClan(true);
    Tap("ClanChatPanel/info");
    // The freeze covers just the press, so that the caller can look at what the client shows
    // before the server has judged the new text.
    const auto append = [this](const QString& text) {
        Tap("ClanInfoPopup/edit");
        Type(text);
        server.isFrozen = true;
        PressKey(Qt::Key_Return);
        server.isFrozen = false;
    };
    append("!");
    Settle(*this);
    EXPECT_EQ(World().FindClan(clan)->ClanDescription, "Old words!");

    // The lead is taken away in the database, with no word to the client. The game still offers
    // the edit, and the server has a reason to refuse it.
    World().db.Run("UPDATE clans SET leader = ?", {mate});
    append("?");
    // The new text shows at once, ahead of the answer. The refusal then brings back "Old words!",
    // the text accepted a moment ago, and not the "Old words" the clan was founded with.
    EXPECT_TRUE(ShowsText("Old words!?", "ClanInfoPopup"));
    Settle(*this);
    EXPECT_TRUE(ShowsText("Old words!", "ClanInfoPopup"));
}

TEST_F(Clan, TextsFromOutsideTheirFieldsAreCutAsTheFieldsWouldCutThem) {
    EnterClan(true);
    const QString tooLong = QString("x").repeated(300);
    ClanUI& ui = GetGame().Social().clans.clanUI;
    // These setters go round the text fields and their length limits, so the cut has to be made by
    // the panels. 300 letters is longer than the largest limit in the table below, which is 200.
    ui.panelCreateClan.SetName(tooLong);
    ui.panelCreateClan.SetDescription(tooLong);
    ui.panelSearchClan.SetQuery(tooLong);
    ui.panelClanChat.SetDraft(tooLong);
    const std::tuple<QObject*, const char*, int> fields[] = {{&ui.panelCreateClan, "name", 24},
                                                             {&ui.panelCreateClan, "description", 120},
                                                             {&ui.panelSearchClan, "query", 40},
                                                             {&ui.panelClanChat, "draft", 200}};
    for (const auto& [viewModel, property, length] : fields)
        EXPECT_EQ(viewModel->property(property).toString().size(), length) << property;

    Tap("ClanChatPanel/info");
    Tap("ClanInfoPopup/edit");
    // The popup's handler gets its text as an argument, so there is no property to read back. It
    // is called by name through Qt, and the server's record shows what was sent: the first 120
    // letters.
    QObject* popup = Find("ChangeClanDescriptionPopup")->property("viewModel").value<QObject*>();
    QMetaObject::invokeMethod(popup, "OnClickChangeDes", Q_ARG(QString, tooLong));
    Settle(*this);
    EXPECT_EQ(World().FindClan(clan)->ClanDescription, tooLong.left(120));
}

TEST_F(Clan, TheBubbleFollowsTapsOnMembersAndClosesOnAnyOther) {
    EnterClan(true);
    World().JoinClan(AddPlayer("Third"), clan);
    Tap("ClanChatPanel/info");
    Tap("ClanInfoPopup/Third");
    ASSERT_TRUE(IsOpen("ClickUserBubble"));
    Tap("ClanInfoPopup/description");
    EXPECT_FALSE(IsOpen("ClickUserBubble"));

    // The second tap comes while the bubble is open for Third. It must move to Mate instead of
    // merely closing, as it did for the tap on the description.
    Tap("ClanInfoPopup/Third");
    Tap("ClanInfoPopup/Mate");
    // A message while the bubble is open sits clear of the popup beneath it too.
    GetServices().message.Show("Request failed");
    Step(0.5);
    ASSERT_TRUE(IsShown("NotificationPopup/plate"));
    EXPECT_THAT(TextsUnderTheMessage("ClanInfoPopup"), testing::IsEmpty());

    // Without a link each of its actions says so, and sends nothing.
    const auto sentByBubble = [this] {
        return Sent(MT_GET_INFO_PROFILE_USER) + Sent(MT_CHANGE_LEADER_CLAN) + Sent(MT_KICK_USER_CLAN);
    };
    const int sent = sentByBubble();
    // A frozen server answers no login, so the link stays down for the whole loop and the client
    // cannot come back between two of the actions.
    server.isFrozen = true;
    GetGame().Net().socket.Close();
    for (const char* action : {"profile", "changeLeader", "kick"}) {
        // The bubble is opened anew for every action, as a press may have closed it.
        Tap("ClanInfoPopup/Mate");
        EXPECT_EQ(ToastOfTap(QString("ClickUserBubble/") + action), "No connection!") << action;
    }
    EXPECT_EQ(sentByBubble(), sent);
    server.isFrozen = false;
    ASSERT_TRUE(StepUntil([this] { return GetServices().user.IsLoggedIn(); }, 11));
    Tap("ClanInfoPopup/Mate");
    Tap("ClickUserBubble/changeLeader");
    EXPECT_EQ(World().LeaderOf(clan), mate);
    EXPECT_FALSE(IsOpen("ClanInfoPopup"));
}

TEST_F(Clan, ACallForHelpWaitsSixHoursAndItsAnswersBecomeHearts) {
    EnterClan(false);
    Tap("ClanChatPanel/callHelp");
    EXPECT_THAT(Texts("ClanChatPanel"), IsSupersetOf({"0/5"}));
    EXPECT_FALSE(IsShown("ClanChatPanel/help"));
    // Leaves room for the seconds that pass during the tap: a wait of six hours that has just
    // begun reads between 05:59:50 and 05:59:59.
    EXPECT_THAT(Texts("callHelp").join("").toStdString(), testing::StartsWith("05:59:5"));

    const int call = server.Chat().History(clan).at(0).Id;
    server.Chat().Help(mate, call);
    WaitForPush();
    EXPECT_TRUE(ShowsText("1/5", "ClanChatPanel"));
    const int other = AddPlayer("Other");
    World().JoinClan(other, clan);
    server.Chat().Help(other, call);

    server.isFrozen = true;
    Quit();
    // Two of the six hours pass while the game is shut. The countdown must go on from there, at
    // just under four hours, and not start afresh with the new run.
    clock.Advance(2h);
    Launch();
    server.isFrozen = false;
    Enter();
    OpenClanPage(*this);
    EXPECT_THAT(Texts("callHelp").join("").toStdString(), testing::StartsWith("03:59:"));
    // Neither the button nor a direct call of its handler may send a second request during the
    // wait, so the count stays at the one from before the restart.
    Tap("ClanChatPanel/callHelp");
    GetGame().Social().clans.clanUI.panelClanChat.OnClickRequestCallHelpClan();
    Settle(*this);
    EXPECT_EQ(Sent(MT_REQUEST_CALL_HELP_CLANGROUP), 1);

    // Takes one heart from the full five, which leaves room for a single gift.
    Resources().SetResourceQuantity(-1, ResourceType::HEART);
    GetServices().shop.ShowAddHeartPopup();
    Step(0.5);
    Tap("AddHeartPopup/free");
    // Both collects are pressed before either is answered. The first one, still on its way,
    // already counts towards the limit: 4 and 1 make 5, so the second must not be sent and its row
    // stays in the list.
    server.isFrozen = true;
    Tap("HelpListPopup/Mate/collect");
    Tap("HelpListPopup/Other/collect");
    server.isFrozen = false;
    Settle(*this);
    EXPECT_EQ(Resources().GetResourceQuantity(ResourceType::HEART), 5);
    EXPECT_FALSE(IsShown("HelpListPopup/Mate"));
    Tap("HelpListPopup/Other/collect");
    EXPECT_EQ(Toast(), "Heart is full!");
    EXPECT_EQ(Sent(MT_USER_TAKE_HELP_CLANGROUP), 1);

    // With the two hours from before this makes six, and the button offers a request again.
    clock.Advance(4h);
    StepFrame();
    EXPECT_TRUE(ShowsText("Request", "callHelp"));
}

TEST_F(Clan, HelpingPaysTenCoinsOnceAndOnlyHelpCallsCanBeRemoved) {
    EnterClan(true);
    server.Chat().Say(mate, "Hello");
    server.Chat().CallForHelp(mate);
    WaitForPush();
    const int coins = Coins();
    Click("ClanChatPanel/help");
    Settle(*this);
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_TRUE(ShowsText("1/5", "ClanChatPanel"));
    EXPECT_FALSE(IsShown("ClanChatPanel/help"));

    // The removal is reported for the ids of both entries, the plain message as well as the help
    // call. The call goes, "Hello" has to stay.
    for (const ClanChat& chat : server.Chat().History(clan))
        Packets().clan.ChatRemoved(chat.Id);
    EXPECT_FALSE(ShowsText("1/5", "ClanChatPanel"));
    EXPECT_TRUE(ShowsText("Hello", "ClanChatPanel"));

    // Ten gifts not yet collected are the most a player may hold. The refusal comes from the
    // client, so no request goes out.
    Packets().clan.HelpListReceived(std::vector<ClanUserHelp>(10));
    Tap("ClanChatPanel/callHelp");
    EXPECT_EQ(Toast(), "Maximum free hearts reached!");
    EXPECT_EQ(Sent(MT_REQUEST_CALL_HELP_CLANGROUP), 0);
}

TEST_F(Clan, EveryMessagesAgeCountsOnWhileTheChatStaysOpen) {
    EnterClan(true);
    server.Chat().Say(mate, "From Mate");
    TypeInto(*this, "ClanChatPanel/message", "From me");
    PressKey(Qt::Key_Return);
    Settle(*this);
    // Two matches, one for the message that came from Mate and one for the player's own; both must
    // carry an age.
    EXPECT_EQ(Texts("ClanChatPanel/list").count("0 seconds ago"), 2);

    // Moving the clock does not redraw the page by itself, so a little over a second of play
    // follows for the ages to be worked out again. The extra second still reads as 3 minutes.
    clock.Advance(3min);
    Step(1.1);
    EXPECT_EQ(Texts("ClanChatPanel/list").count("3 minutes ago"), 2);
}

TEST_F(Clan, WithoutALinkChatAndHelpCallsSayNoConnectionAndKeepTheDraft) {
    EnterClan(false);
    TypeInto(*this, "ClanChatPanel/message", "Still here");
    GetGame().Net().socket.Close();
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Toast(), "No connection!");
    EXPECT_EQ(GetGame().Social().clans.clanUI.panelClanChat.property("draft"), "Still here");
    EXPECT_EQ(ToastOfTap("ClanChatPanel/callHelp"), "No connection!");
    // A call that was not sent must not start the six-hour wait: the button still offers a
    // request.
    EXPECT_TRUE(ShowsText("Request", "callHelp"));

    ASSERT_TRUE(StepUntil([this] { return GetServices().user.IsLoggedIn(); }, 11));
    Click("ClanChatPanel/message");
    PressKey(Qt::Key_Return);
    Settle(*this);
    // One packet in total: the offline press was not queued for later, and the kept draft went out
    // with this Return.
    EXPECT_EQ(Sent(MT_SEND_NEW_CHAT_CLANGROUP), 1);
    EXPECT_EQ(Sent(MT_REQUEST_CALL_HELP_CLANGROUP), 0);
    EXPECT_TRUE(ShowsText("Still here", "ClanChatPanel/list"));
}

TEST_F(Clan, CreateAndJoinNeverStayGreyForAnAnswerThatCannotCome) {
    Enter();
    World().AddClan(AddPlayer("B"), {.name = "Level", .requiredLevel = 1000});
    Resources().SetCoinQuantity(300);
    // Held by reference, so CanCreate reads the live panel before and after the link drops.
    const CreateClanPanel& create = GetGame().Social().clans.clanUI.panelCreateClan;
    OpenClanPage(*this);
    Tap("ClanUI/Create");
    TypeInto(*this, "CreateClanPanel/name", "Late");
    GetGame().Net().socket.Close();
    Tap("CreateClanPanel/create");
    EXPECT_EQ(Toast(), "No connection!");
    EXPECT_TRUE(create.CanCreate());

    // Pressed just before the link drops.
    ASSERT_TRUE(StepUntil([this] { return GetServices().user.IsLoggedIn(); }, 11));
    // Here the request does leave, and the create button waits for its reply. Closing the socket
    // must free the button at once: no time is stepped between the close and the check.
    server.isFrozen = true;
    Tap("CreateClanPanel/create");
    EXPECT_FALSE(create.CanCreate());
    GetGame().Net().socket.Close();
    EXPECT_TRUE(create.CanCreate());
    server.isFrozen = false;
    ASSERT_TRUE(StepUntil([this] { return GetServices().user.IsLoggedIn(); }, 11));
    Settle(*this);

    OpenLeaderboard(*this);
    Tap("LeaderboardUI/Clans");
    Tap("PanelClanLeaderBoardUI/Level");
    GetGame().Net().socket.Close();
    EXPECT_EQ(ToastOfTap("ClanInfoPopup/join"), "No connection!");
    EXPECT_TRUE(IsShown("ClanInfoPopup/join"));
    EXPECT_EQ(Sent(MT_JOIN_CLAN), 0);
}

TEST_F(Clan, WithoutALinkASearchSaysNoConnectionAndKeepsItsText) {
    Enter();
    World().AddClan(AddPlayer("B"), {.name = "Pudding Club"});
    OpenClanPage(*this);
    Tap("ClanUI/Search");
    TypeInto(*this, "SearchClanPanel/query", "Pudding");
    GetGame().Net().socket.Close();
    // The second press has to give the message again, which shows that the first did not leave the
    // page waiting for an answer.
    for (int press = 0; press < 2; ++press)
        EXPECT_EQ(ToastOfTap("SearchClanPanel/search"), "No connection!") << press;
    EXPECT_EQ(Find("SearchClanPanel/query")->property("text"), "Pudding");
    EXPECT_EQ(Sent(MT_SEARCH_CLAN_BY_NAMECLAN), 0);

    ASSERT_TRUE(StepUntil([this] { return GetServices().user.IsLoggedIn(); }, 11));
    Click("SearchClanPanel/query");
    PressKey(Qt::Key_Return);
    Settle(*this);
    EXPECT_TRUE(IsShown("SearchClanPanel/Pudding Club"));
}

// The popup stays open on a refused join, and refreshes in place: the player may try again.
TEST_F(Clan, AJoinRefusedAsFullCanBeTriedAgainInTheSamePopup) {
    Enter();
    const int full = World().AddClan(AddPlayer("Lead"), {.name = "Full"});
    // Keeps the id of the member who joined last; that player leaves further down to open a place.
    int last = 0;
    // Starts at 1 because the leader already takes the first place. With a limit of 50 the loop
    // adds 49 members, and the popup reads 50/50.
    for (int member = 1; member < GameGlobalConfig::MAX_CLAN_MEMBER_COUNT; ++member)
        World().JoinClan(last = AddPlayer(QString("M%1").arg(member)), full);
    OpenClanPage(*this);
    Tap("ClanListPanel/Full/view");
    ASSERT_TRUE(ShowsText("50/50", "ClanInfoPopup"));
    // While the request is out the join button is hidden. It must come back with the refusal.
    server.isFrozen = true;
    Click("ClanInfoPopup/join");
    EXPECT_FALSE(IsShown("ClanInfoPopup/join"));
    server.isFrozen = false;
    // The refusal shows over the popup's member rows, and clear of them.
    ASSERT_TRUE(StepUntil([this] { return Toast() == "Clan is full"; }, 5));
    Step(0.5);
    ASSERT_TRUE(IsShown("NotificationPopup/plate"));
    EXPECT_THAT(TextsUnderTheMessage("ClanInfoPopup"), testing::IsEmpty());
    Settle(*this);
    EXPECT_EQ(Toast(), "Clan is full");
    EXPECT_EQ(Sent(MT_JOIN_CLAN), 1);
    ASSERT_TRUE(IsShown("ClanInfoPopup/join"));

    // Refused again while the periodic check's refresh is on its way: the refresh leaves it usable.
    Tap("ClanInfoPopup/join");
    Step(GameGlobalConfig::TIME_REQUEST_CLAN);
    Settle(*this);
    EXPECT_TRUE(IsOpen("ClanInfoPopup"));
    EXPECT_TRUE(IsShown("ClanInfoPopup/join"));

    // Without a link the press is told so, and the button stays for when the link is back.
    GetGame().Net().socket.Close();
    EXPECT_EQ(ToastOfTap("ClanInfoPopup/join"), "No connection!");
    EXPECT_TRUE(IsShown("ClanInfoPopup/join"));
    ASSERT_TRUE(StepUntil([this] { return GetServices().user.IsLoggedIn(); }, 11));

    // A place opens, and the refresh shows it.
    World().LeaveClan(last);
    Step(GameGlobalConfig::TIME_REQUEST_CLAN);
    Settle(*this);
    ASSERT_TRUE(ShowsText("49/50", "ClanInfoPopup"));
    Tap("ClanInfoPopup/join");
    Settle(*this);
    EXPECT_FALSE(IsOpen("ClanInfoPopup"));
    EXPECT_TRUE(IsShown("ClanChatPanel"));
    // Two refused presses and the one that succeeded. The press without a link is not among them.
    EXPECT_EQ(Sent(MT_JOIN_CLAN), 3);
}

// Full pages: the list, the search, the chat. The message finds a place on each where it hides nothing.
TEST_F(Clan, WithoutALinkThePagesMessageCoversNoneOfTheirText) {
    Enter();
    for (int row = 0; row < 12; ++row)
        World().AddClan(AddPlayer(QString("Lead%1").arg(row)), {.name = QString("Clan %1").arg(row)});
    OpenClanPage(*this);
    ASSERT_TRUE(IsShown("ClanListPanel/Clan 3"));
    GetGame().Net().socket.Close();
    // Gives the texts hidden anywhere on the home screen, not just in the panel that holds the
    // button, because the message may be placed over another part of the page.
    const auto toastOn = [this](const QString& button) {
        EXPECT_EQ(ToastOfTap(button), "No connection!") << button.toStdString();
        return TextsUnderTheMessage("ScreenHomeController");
    };
    EXPECT_THAT(toastOn("ClanListPanel/Clan 3/view"), testing::IsEmpty());
    Tap("ClanUI/Search");
    TypeInto(*this, "SearchClanPanel/query", "Clan");
    EXPECT_THAT(toastOn("SearchClanPanel/search"), testing::IsEmpty());

    ASSERT_TRUE(StepUntil([this] { return GetServices().user.IsLoggedIn(); }, 11));
    World().AddClan(me, {"Jellies", "Old words"});
    // The world was edited without telling the client, so the clan is asked for now instead of
    // waiting for the periodic check.
    GetGame().Social().clans.RequestClan(true);
    Settle(*this);
    for (int line = 0; line < 8; ++line) {
        TypeInto(*this, "ClanChatPanel/message", QString("Line %1 of what the clan said today").arg(line));
        PressKey(Qt::Key_Return);
        Settle(*this);
    }
    ASSERT_TRUE(ShowsText("Line 7 of what the clan said today", "ClanChatPanel/list"));
    GetGame().Net().socket.Close();
    EXPECT_THAT(toastOn("ClanChatPanel/info"), testing::IsEmpty());
}

TEST_F(Clan, ACheckThatFoundNoLinkGoesOutAtTheNextLoginAndFreesTheScreen) {
    EnterClan(false);
    server.isFrozen = true;
    GetGame().Net().socket.Close();
    // Counted after the link is closed, so the difference further down belongs to the outage and
    // the login that ends it.
    const int checks = Sent(MT_CHECK_USER_CLAN);
    // The periodic check falls in the outage, and locks nothing for an answer that cannot come.
    EXPECT_FALSE(StepUntilShown("ClanUI/loading", GameGlobalConfig::TIME_REQUEST_CLAN + 1));
    EXPECT_EQ(Sent(MT_CHECK_USER_CLAN), checks);

    // Well inside the wait for the next periodic check.
    server.isFrozen = false;
    ASSERT_TRUE(StepUntil([this] { return GetServices().user.IsLoggedIn(); }, 11));
    ASSERT_TRUE(StepUntil([this] { return !IsShown("ClanUI/loading"); }, 3));
    EXPECT_EQ(Sent(MT_CHECK_USER_CLAN), checks + 1);
    TypeInto(*this, "ClanChatPanel/message", "Back again");
    PressKey(Qt::Key_Return);
    Settle(*this);
    EXPECT_TRUE(ShowsText("Back again", "ClanChatPanel/list"));
}

TEST_F(Clan, ALongChatOpensAtItsNewestMessage) {
    EnterClan(true);
    std::vector<ClanChat> history;
    // Message lengths vary from no extra word to 30, going by i % 7 * 5: message 8 has five words
    // before its number. Rows of unequal height make the end of the list hard to estimate, which
    // is what the scroll position must get right.
    for (int i = 0; i < 200; ++i)
        history.push_back({.Id = i, .Message = QString("word ").repeated(i % 7 * 5) + QString::number(i)});
    history.back().Message = "last";
    Packets().clan.ChatHistoryReceived(history);
    Step(0.1);
    const QQuickItem* list = Find("ClanChatPanel/list");
    EXPECT_TRUE(ShowsText("last", "ClanChatPanel"));
    EXPECT_TRUE(list->property("atYEnd").toBool());
    // Of 200 messages fewer than 30 may exist as items, so the list has to build rows near the
    // view and not the whole history.
    EXPECT_LT(list->childItems().first()->childItems().size(), 30);
}

TEST_F(Clan, BeingOfflineLeavesEveryTabWithinReach) {
    server.isFrozen = true;
    LaunchAtLevel(1000);
    ClosePopups(*this);
    OpenClanPage(*this);
    EXPECT_FALSE(IsShown("ClanUI/loading"));
    Tap("ClanUI/Search");
    EXPECT_TRUE(IsShown("SearchClanPanel"));

    OpenLeaderboard(*this);
    Tap("LeaderboardUI/Hall of Fame");
    // One tab may wait for the server, but its loading sign must not block the way to the next
    // tab.
    EXPECT_TRUE(IsShown("LeaderboardUI/loading"));
    EXPECT_FALSE(IsShown("PanelTournamentUI/myScore"));
    Tap("LeaderboardUI/Players");
    EXPECT_TRUE(IsShown("PanelLeaderBoardUI"));
}

TEST_F(Clan, WithoutALinkViewingAClanSaysNoConnectionAndOpensOnceBack) {
    Enter();
    World().AddClan(AddPlayer("B"), {.name = "Level", .requiredLevel = 1000});
    // Visited while the link is up, so that the leaderboard has its clan rows to tap once the link
    // is gone.
    OpenLeaderboard(*this);
    Tap("LeaderboardUI/Clans");
    OpenClanPage(*this);
    ASSERT_TRUE(IsShown("ClanListPanel/Level"));
    GetGame().Net().socket.Close();
    const auto viewsOffline = [this](const QString& view) {
        EXPECT_EQ(ToastOfTap(view), "No connection!") << view.toStdString();
        EXPECT_FALSE(IsOpen("ClanInfoPopup")) << view.toStdString();
    };
    viewsOffline("ClanListPanel/Level/view");
    OpenLeaderboard(*this);
    viewsOffline("PanelClanLeaderBoardUI/Level");
    EXPECT_EQ(Sent(MT_GET_CLAN_BY_ID2), 0);

    // Tapped twice before the answer: the second answer fills the open popup, which does not open again.
    ASSERT_TRUE(StepUntil([this] { return GetServices().user.IsLoggedIn(); }, 11));
    // The cast is unchecked and relies on the test platform using the silent output, which counts
    // plays by path. The sound serves as the sign that a popup was opened.
    auto& audio = static_cast<SilentAudioOutput&>(*GetGame().GetPlatform().audio);
    const QString popupSound = AudioClipPreset::PathOf(AudioClip::defaultPopupSound);
    const int soundsBefore = audio.playCounts[popupSound];
    server.isFrozen = true;
    Click("PanelClanLeaderBoardUI/Level");
    Click("PanelClanLeaderBoardUI/Level");
    server.isFrozen = false;
    Settle(*this);
    EXPECT_EQ(Sent(MT_GET_CLAN_BY_ID2), 2);
    EXPECT_TRUE(IsOpen("ClanInfoPopup"));
    EXPECT_EQ(audio.playCounts[popupSound] - soundsBefore, 1);
}

TEST_F(Clan, WithoutALinkInfoAndHelpSayNoConnectionAndLeaveNothingWaiting) {
    EnterClan(false);
    Tap("ClanChatPanel/callHelp");
    const int call = server.Chat().History(clan).at(0).Id;
    const int other = AddPlayer("Other");
    const int third = AddPlayer("Third");
    // Three helpers give three gifts: one is collected after the first outage, one is lost with
    // its answer in the second, and one is left to show that the place is free again.
    for (const int helper : {mate, other, third}) {
        World().JoinClan(helper, clan);
        server.Chat().Help(helper, call);
    }
    server.Chat().CallForHelp(mate);
    WaitForPush();
    ASSERT_TRUE(IsShown("ClanChatPanel/help"));

    GetGame().Net().socket.Close();
    const auto saysNoConnection = [this](const QString& button) {
        EXPECT_EQ(ToastOfTap(button), "No connection!") << button.toStdString();
    };
    saysNoConnection("ClanChatPanel/info");
    EXPECT_FALSE(IsOpen("ClanInfoPopup"));
    saysNoConnection("ClanChatPanel/help");
    EXPECT_TRUE(IsShown("ClanChatPanel/help"));

    // One heart below the cap: a collect that was not sent must not hold the last place.
    Resources().SetResourceQuantity(-1, ResourceType::HEART);
    GetServices().shop.ShowAddHeartPopup();
    Step(0.5);
    Tap("AddHeartPopup/free");
    saysNoConnection("HelpListPopup/Mate/collect");
    // Neither the help nor the collect pressed offline may have been sent.
    EXPECT_EQ(Sent(MT_REQUEST_SEND_HELP_CLANGROUP) + Sent(MT_USER_TAKE_HELP_CLANGROUP), 0);
    ASSERT_TRUE(StepUntil([this] { return GetServices().user.IsLoggedIn(); }, 11));
    Tap("HelpListPopup/Other/collect");
    EXPECT_NE(Toast(), "Heart is full!");
    EXPECT_EQ(Resources().GetResourceQuantity(ResourceType::HEART), 5);

    // Nor a collect whose answer the lost link took.
    Resources().SetResourceQuantity(-1, ResourceType::HEART);
    server.isFrozen = true;
    Tap("HelpListPopup/Mate/collect");
    GetGame().Net().socket.Close();
    server.isFrozen = false;
    ASSERT_TRUE(StepUntil([this] { return GetServices().user.IsLoggedIn(); }, 11));
    // Clears the messages of the outage, so that the check after the collect reads what this
    // collect itself had to say.
    GetServices().message.Show({});
    Tap("HelpListPopup/Third/collect");
    EXPECT_NE(Toast(), "Heart is full!");
    EXPECT_EQ(Resources().GetResourceQuantity(ResourceType::HEART), 5);
}

TEST_F(Clan, ALockForACheckThatWasSentLiftsWhenTheLinkIsLost) {
    Enter();
    World().AddClan(AddPlayer("B"), {.name = "Level"});
    server.isFrozen = true;
    Click("ScreenHomeController/tab4");
    Step(1);
    ASSERT_TRUE(IsShown("ClanUI/loading"));
    // No time is stepped before the next check: the lock must lift with the loss of the link, not
    // when a later check or a time limit comes round.
    GetGame().Net().socket.Close();
    EXPECT_FALSE(IsShown("ClanUI/loading"));
    ExpectTheLobbyInUseUntilTheServerIsBack();
}

TEST_F(Clan, ARunThatStartsOfflineKeepsTheClanPageOpenToUseAndFillsItOnceLoggedIn) {
    const int leader = AddPlayer("B");
    World().AddClan(leader, {.name = "Level"});
    server.isFrozen = true;
    LaunchAtLevel(1000);
    ClosePopups(*this);
    OpenClanPage(*this);
    // Long enough for a periodic check to fall due offline; it too must leave the page unlocked.
    Step(GameGlobalConfig::TIME_REQUEST_CLAN + 1);
    EXPECT_FALSE(IsShown("ClanUI/loading"));
    ExpectTheLobbyInUseUntilTheServerIsBack();
}

// The save knows the clan: without a link its member meets it, waiting for its chat, and not the lobby.
TEST_F(Clan, AMemberWhoStartsOfflineSeesTheirClanUntilTheServerSaysOtherwise) {
    EnterClan(false);
    TypeInto(*this, "ClanChatPanel/message", "See you later");
    PressKey(Qt::Key_Return);
    Settle(*this);
    const auto restartOffline = [this] {
        // Frozen before the restart, so the new run finds no login and has just the save to go by.
        server.isFrozen = true;
        Restart();
        ClosePopups(*this);
        OpenClanPage(*this);
    };

    restartOffline();
    EXPECT_TRUE(ShowsText("Jellies", "ClanChatPanel"));
    EXPECT_TRUE(ShowsText("Your clan's chat comes with the connection", "ClanChatPanel"));
    EXPECT_FALSE(IsShown("ClanListPanel") || IsShown("ClanUI/Join") || IsShown("ClanUI/loading"));
    Tap("ClanChatPanel/info");
    EXPECT_EQ(Toast(), "No connection!");
    server.isFrozen = false;
    ASSERT_TRUE(StepUntil([this] { return ShowsText("See you later", "ClanChatPanel/list"); }, 60));
    EXPECT_FALSE(ShowsText("Your clan's chat comes with the connection"));

    // Removed while away: the clan shows until the server tells, and is forgotten then.
    World().LeaveClan(me);
    restartOffline();
    EXPECT_TRUE(ShowsText("Jellies", "ClanChatPanel"));
    server.isFrozen = false;
    ASSERT_TRUE(StepUntilShown("ClanListPanel", 60));
    EXPECT_TRUE(IsShown("ClanUI/Join"));
    // A third start without a server. The save must have dropped the clan when the server reported
    // the removal, or the chat would be back here.
    restartOffline();
    EXPECT_TRUE(IsShown("ClanListPanel"));
    EXPECT_FALSE(IsShown("ClanChatPanel"));
}

TEST_F(Clan, ThePeriodicCheckRefreshesTheClanInfoAndClosesNothing) {
    EnterClan(false);
    Tap("ClanChatPanel/info");
    World().JoinClan(AddPlayer("Newcomer"), clan);
    // Three rounds, because a popup that survives one refresh could still be closed by the next.
    for (int check = 0; check < 3; ++check) {
        Step(GameGlobalConfig::TIME_REQUEST_CLAN);
        Settle(*this);
        ASSERT_TRUE(IsOpen("ClanInfoPopup")) << check;
    }
    // The player, Mate and Newcomer make three. The newcomer joined after the popup was opened, so
    // the row can only come from a refresh.
    EXPECT_THAT(Texts("ClanInfoPopup"), IsSupersetOf({"Newcomer", "3/50"}));

    // Closed while the refresh it asked for is on its way, it stays closed.
    server.isFrozen = true;
    // Handing over a chat history makes the client refresh the open popup. The frozen server keeps
    // that answer back until the popup has been closed.
    Packets().clan.ChatHistoryReceived(server.Chat().History(clan));
    Click("ClanInfoPopup/close");
    server.isFrozen = false;
    Settle(*this);
    EXPECT_FALSE(IsOpen("ClanInfoPopup"));
    Tap("ClanChatPanel/info");
    EXPECT_TRUE(IsOpen("ClanInfoPopup"));
}

// What the popup offered ends with the player's place in the clan: a removal closes it.
TEST_F(Clan, ARemovalWhileTheClanInfoIsOpenClosesIt) {
    EnterClan(false);
    Tap("ClanChatPanel/info");
    ASSERT_TRUE(IsOpen("ClanInfoPopup"));
    // The world is changed before the packet is delivered, so that a client which then asks about
    // its clan hears the same from the server.
    World().LeaveClan(me);
    Packets().OnReceive(CPacket(MT_KICKED_USER_CLAN));
    Settle(*this);
    EXPECT_FALSE(IsOpen("ClanInfoPopup"));
    EXPECT_TRUE(IsShown("ClanUI/Join"));
}

// A clan that is gone is not asked for again; the refresh it was asked goes unanswered, and must not keep
// the next clan's popup from being refreshed.
TEST_F(Clan, AClanThatVanishedWhileShownLeavesTheNextOneRefreshed) {
    Enter();
    const int last = AddPlayer("Last");
    World().AddClan(last, {.name = "Gone"});
    const int kept = World().AddClan(AddPlayer("Keeper"), {.name = "Kept"});
    OpenClanPage(*this);
    Tap("ClanListPanel/Gone/view");
    ASSERT_TRUE(IsOpen("ClanInfoPopup"));
    // Last was the sole member, so the clan ends here while its popup is still open.
    World().LeaveClan(last);
    Step(GameGlobalConfig::TIME_REQUEST_CLAN);
    Settle(*this);
    EXPECT_TRUE(IsOpen("ClanInfoPopup"));
    Tap("ClanInfoPopup/close");

    Tap("ClanListPanel/Kept/view");
    World().JoinClan(AddPlayer("Newcomer"), kept);
    Step(GameGlobalConfig::TIME_REQUEST_CLAN);
    Settle(*this);
    // Keeper and Newcomer make 2/50. The newcomer joined after the popup was opened, so the count
    // proves that refreshing works again after the unanswered one.
    EXPECT_THAT(Texts("ClanInfoPopup"), IsSupersetOf({"Kept", "Newcomer", "2/50"}));

    // A server that answers for a clan that is gone with no record: the popup stays as it is, open or closed.
    server.isFrozen = true;
    Packets().clan.ClanListReceived({});
    Packets().clan.ClanInfoReceived({.clanInfo = std::nullopt});
    Step(0.5);
    EXPECT_THAT(Texts("ClanInfoPopup"), IsSupersetOf({"Kept", "Newcomer"}));
    Packets().clan.ClanListReceived({});
    Click("ClanInfoPopup/close");
    Packets().clan.ClanInfoReceived({.clanInfo = std::nullopt});
    Step(0.5);
    EXPECT_FALSE(IsOpen("ClanInfoPopup"));
}

} // namespace
} // namespace brivane
