/*
 * Plays whole headless games against polled servers and checks that logins, lost links and won
 * levels end in the same state on both sides. Login holds a game and its data folder, Online adds
 * a server picked by the test parameter, and WinReport adds a logged-in account with its stars
 * read before the test starts. A test breaks the link by freezing the server, closing the socket
 * or ending the game, then steps time until the game has logged in again. The outcome is read from
 * the requests that the server saw and the wins it counted, so a win that is lost and a win that
 * counts twice both show.
 */
#include "engine/Scheduler.h"
#include "framework/user/UserController.h"
#include "level/LevelModule.h"
#include "level/hud/UIGamePlay.h"
#include "net/NetModule.h"
#include "social/SocialModule.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"
#include "support/TestServer.h"
#include "support/WrittenServer.h"

#include <QDir>

namespace brivane {
namespace {

class Login : public HeadlessGameTest {
protected:
    UserController& User() { return GetServices().user; }

    // Looks for the text's UTF-8 bytes in each file directly in the data folder, not in
    // subfolders. A file that can't be opened counts as not holding the text, so a false result
    // says something only beside a search that is known to succeed.
    bool AnyFileHolds(const QString& text) {
        return std::ranges::any_of(
            QDir(options.dataDir).entryInfoList(QDir::Files), [&](const QFileInfo& info) {
                QFile file(info.filePath());
                return file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8());
            });
    }
};

TEST_F(Login, StartsAtLevel1000AgainstTheBuiltInServerAndKeepsThePasswordSecret) {
    // One win short of the level: 25 seconds pass without a login attempt or a server database.
    // The win that takes 999 to 1000 must then bring a login within 10 seconds.
    LaunchAtLevel(999);
    Step(25);
    EXPECT_FALSE(log.Contains("login..."));
    EXPECT_FALSE(QFile::exists(options.dataDir + "/server.db"));

    LevelPlayer play(*this);
    play.Start();
    play.Win();
    ASSERT_TRUE(StepUntil([&] { return User().IsLoggedIn(); }, 10));
    const QString id = Save().GetString("USER_ID");
    const QString password = User().UserPassWord();
    EXPECT_TRUE(User().HaveAccount());
    EXPECT_EQ(Save().GetString("COUNTRY_CODE").size(), 2);

    Step(120);
    EXPECT_FALSE(log.Contains("connect timeout"));
    Restart();
    EXPECT_EQ(LogIn(*this), id.toInt());
    // The id is the control for the two checks below: finding it shows that the search reaches
    // what the save holds, so the password's absence means something.
    EXPECT_TRUE(AnyFileHolds(id));
    EXPECT_FALSE(AnyFileHolds(password));
    EXPECT_FALSE(log.Contains(password));
}

/// Our stand-in, and a server that answers only as the protocol is written, with none of the stand-in's
/// habits.
enum class Peer { StandIn, AsWritten };

// The text becomes the suffix of a test's name, where GoogleTest takes only letters, digits and
// underscores.
std::string PrintToString(Peer peer) {
    return peer == Peer::StandIn ? "StandIn" : "AsWritten";
}

class Online : public Login, public testing::WithParamInterface<Peer> {
protected:
    bool IsStandIn() const { return GetParam() == Peer::StandIn; }
    // The cast is unchecked and holds only while IsStandIn() is true, so a test asks that first.
    TestServer& StandIn() { return static_cast<TestServer&>(*server); }

    // Both branches of the conditional need one type, so the first is spelled as a pointer to the
    // base and the second converts to it. The server exists before any member of a derived
    // fixture, which WinReport relies on to log in from its own initializers.
    std::unique_ptr<PolledServer> server = IsStandIn() ? std::unique_ptr<PolledServer>(new TestServer(*this))
                                                       : std::make_unique<WrittenServer>(*this);
};

INSTANTIATE_TEST_SUITE_P(Servers, Online, testing::Values(Peer::StandIn, Peer::AsWritten),
                         [](const auto& info) { return PrintToString(info.param); });

TEST_P(Online, ARestartLogsInWithTheSavedAccountAndTheDevicesProfileWins) {
    // A server need not log a newcomer in after its registration: the game logs in with the new account.
    const int player = LogIn(*this);
    EXPECT_TRUE(User().IsLoggedIn());
    EXPECT_EQ(server->Requests(MT_LOGIN).size(), 1u);
    User().SetUserName("Renamed offline");
    Restart();
    LogIn(*this);

    EXPECT_EQ(server->Requests(MT_AUTO_REGISTER).size(), 1u);
    // Index 1 is the login after the restart; index 0 was the new account's first. The frame has
    // 192 bytes, 8 of them the length and the id, which leaves a body of 184. The user id fills
    // the first 10 bytes, padded with zeros.
    CPacket login = server->Requests(MT_LOGIN).at(1);
    EXPECT_EQ(login.Body().size(), 184u);
    EXPECT_EQ(login.ReadString(10).toInt(), player);
    if (IsStandIn()) {
        // The row bears the new name only if the game sent its own after the login instead of
        // taking over the one the server had.
        EXPECT_EQ(StandIn().GetWorld().db.Int("SELECT id FROM players WHERE name = 'Renamed offline'"),
                  player);
    }
}

TEST_P(Online, AFrozenServerTimesOutAndTheLoopComesBack) {
    PolledServer& server = *this->server;
    const int player = LogIn(*this);

    server.isFrozen = true;
    // The two steps close in on the timeout: after 4.9 frozen seconds the link still counts as up,
    // and after 4.9 + 1.3 = 6.2 it must be down.
    Step(4.9);
    EXPECT_TRUE(User().IsLoggedIn());
    Step(1.3);
    EXPECT_TRUE(log.Contains("connect timeout"));
    EXPECT_FALSE(User().IsLoggedIn());

    server.isFrozen = false;
    EXPECT_TRUE(StepUntil([&] { return User().IsLoggedIn(); }, 10));
    EXPECT_EQ(User().UserId().toInt(), player);
}

TEST_P(Online, TheLoopComesBackWhileGameTimeStandsStill) {
    PolledServer& server = *this->server;
    LogIn(*this);
    // As under a full-screen advertisement.
    GetServices().scheduler.SetTimeScale(0);
    server.isFrozen = true;
    // Game time is at scale 0, so a timeout or a retry that counted scaled seconds would never
    // come due. Both waits below have to end all the same.
    ASSERT_TRUE(StepUntil([&] { return !User().IsLoggedIn(); }, 7));
    server.isFrozen = false;
    EXPECT_TRUE(StepUntil([&] { return User().IsLoggedIn(); }, 11));
}

TEST_P(Online, ALevelIsWonWhileTheServerIsFrozen) {
    PolledServer& server = *this->server;
    LogIn(*this);
    const int level = User().CurrentLevel();

    server.isFrozen = true;
    LevelPlayer play(*this);
    play.Start();
    // Waits for the timeout in the middle of the level, so that the win falls in a game that
    // already knows its link is gone.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("connect timeout"); }, 7));
    play.Win();
    EXPECT_EQ(User().CurrentLevel(), level + 1);

    server.isFrozen = false;
    EXPECT_TRUE(StepUntil([&] { return User().IsLoggedIn(); }, 10));
}

/// A won level counts on the server once, whatever happens to the link between the win and its report.
class WinReport : public Online {
protected:
    /// Ten for each win counted, as the stand-in gives.
    int Stars() { return server.CountedWins(player) * 10; }
    // Goes through the level's own settings dialog, so a level must have been started first.
    void Pause(bool isPaused) { play.Level().ui->Settings()->SetOpen(isPaused); }
    /// Wins with the report sent, then dies before the server can answer it.
    void WinAndDieBeforeTheAnswer() {
        play.Start();
        // Frozen after the start but before the win, so the report can leave the game while no
        // answer comes back. The single frame below is what puts the report on the link. Thawing
        // the server once the game is dead lets it read what was left there.
        server.isFrozen = true;
        play.Win();
        StepFrame();
        Kill();
        server.isFrozen = false;
    }

    /// As a few days won offline leave them, in place of the save's own.
    void SaveWaitingWins(int count, int firstIdentity = 1) {
        QString list = "[";
        for (int win = firstIdentity; win < firstIdentity + count; ++win)
            list += QString(R"({"id":%1,"mode":0},)").arg(win);
        // Turns the comma after the last entry into the closing bracket: two wins from 5 give ids
        // 5 and 6 and then "]". With a count of 0 it would overwrite the opening bracket, so the
        // count must be at least 1.
        list.back() = ']';
        // The list is replaced while no game runs, so that the next launch reads this one.
        Quit();
        Save().SetString("UnreportedWins", list);
    }

    // The four members are initialised in this order and need it: the login goes to the server,
    // Stars() asks for the player that the login gave, and `stars` is then the count before the
    // test's own wins. Tests compare with it instead of with zero.
    PolledServer& server = *Online::server;
    int player = LogIn(*this);
    int stars = Stars();
    LevelPlayer play{*this};
};

// A derived fixture is a suite of its own in GoogleTest, so the instantiation of Online doesn't
// cover it.
INSTANTIATE_TEST_SUITE_P(Servers, WinReport, testing::Values(Peer::StandIn, Peer::AsWritten),
                         [](const auto& info) { return PrintToString(info.param); });

TEST_P(WinReport, AMinutesPauseKeepsTheLinkForAWinAtOnce) {
    play.Start();
    Pause(true);
    // A minute is about ten times the silence that ends a link to a frozen server, so whatever
    // keeps the link up has to go on while the level is paused.
    Step(60);
    EXPECT_TRUE(User().IsLoggedIn());
    Pause(false);
    play.Win();
    Settle(*this);
    EXPECT_EQ(Stars(), stars + 10);
    EXPECT_FALSE(log.Contains("connect timeout"));
}

TEST_P(WinReport, AWinWhileTheServerIsDownGoesOnceItIsBack) {
    server.isFrozen = true;
    play.Start();
    ASSERT_TRUE(StepUntil([&] { return !User().IsLoggedIn(); }, 7));
    play.Win();
    Step(30);

    server.isFrozen = false;
    ASSERT_TRUE(StepUntil([&] { return User().IsLoggedIn(); }, 11));
    Settle(*this);
    EXPECT_EQ(Stars(), stars + 10);
    EXPECT_EQ(GetGame().Net().wins.WaitingCount(), 0);
    // The second count after a restart shows that the delivered win has left the save too, and not
    // just the memory of the running game.
    Restart();
    LogIn(*this);
    EXPECT_EQ(Stars(), stars + 10);
}

TEST_P(WinReport, AKillBeforeTheAnswerIsCountedOnce) {
    // The report goes out, but the game dies before the answer. The server still reads it from the dead
    // link. The game sends it again after its next login only to a server that counts each win once.
    WinAndDieBeforeTheAnswer();

    Launch();
    LogIn(*this);
    EXPECT_EQ(server.Requests(MT_USER_COMPLETE_LEVEL).size(), IsStandIn() ? 2u : 1u);
    EXPECT_EQ(Stars(), stars + 10);
    EXPECT_EQ(GetGame().Net().wins.WaitingCount(), 0);
}

TEST_P(WinReport, AWinCountedBeforeItsSaveLostTheCountIsNotCountedAgain) {
    // The answer to the report never arrives, and the save's count is then lost, which starts a new one.
    WinAndDieBeforeTheAnswer();
    Save().SetString("LastWinNumber", "x");
    // Another seed gives this launch other random numbers than the first. With the same ones, the
    // next win could come out with the identity of the one already counted and be taken for it.
    options.seed = 2;

    Launch();
    LogIn(*this);
    EXPECT_EQ(Stars(), stars + 10);
    EXPECT_EQ(GetGame().Net().wins.WaitingCount(), 0);
    play.Start();
    play.Win();
    Settle(*this);
    EXPECT_EQ(Stars(), stars + 20);
}

TEST_P(WinReport, OneWinAndTwoRestartsReportItOnce) {
    play.Start();
    play.Win();
    Settle(*this);
    for (int restart = 0; restart < 2; ++restart) {
        Restart();
        LogIn(*this);
    }
    // The number of requests is the stricter check: a server that counts each win once would hide
    // a repeated report from the stars.
    EXPECT_EQ(server.Requests(MT_USER_COMPLETE_LEVEL).size(), 1u);
    EXPECT_EQ(Stars(), stars + 10);
    EXPECT_EQ(GetGame().Net().wins.WaitingCount(), 0);
}

TEST_P(WinReport, ASavePutBackToACopyBeforeTwoCountedWinsHasTheNextTwoCounted) {
    const QString saved = options.dataDir + "/save.db";
    const QString copy = options.dataDir + "/copy.db";
    const auto win = [&] {
        play.Start();
        play.Win();
        Settle(*this);
    };
    // The copy is made with the game closed and holds neither of the next two wins. If a win's
    // identity came from the save, the two after the swap would repeat it and be refused; all four
    // must count, 4 x 10 = 40.
    Quit();
    ASSERT_TRUE(QFile::copy(saved, copy));
    LogIn(*this);
    win();
    win();
    Quit();
    // QFile::copy() does not overwrite, so the current save has to go first.
    ASSERT_TRUE(QFile::remove(saved) && QFile::copy(copy, saved));
    LogIn(*this);
    win();
    win();
    EXPECT_EQ(Stars(), stars + 40);
}

TEST_P(WinReport, TwoDevicesOnOneCopiedSaveHaveEveryWinCountedOnce) {
    Quit();
    GameHarness other;
    other.hasWindow = false;
    server.Serve(other);
    // The game's data, copied whole: its save, and the account's secret beside it.
    for (const QFileInfo& file : QDir(options.dataDir).entryInfoList(QDir::Files)) {
        ASSERT_TRUE(QFile::copy(file.filePath(), other.options.dataDir + "/" + file.fileName()));
    }
    LevelPlayer otherPlay(other);
    for (int round = 0; round < 2; ++round) {
        // The devices take turns, and each quits before the other logs in to the same account. Two
        // rounds make each come back after the other has had wins counted. The loop's `player`
        // hides the account's id, hence `this->player` below.
        for (auto [game, player] :
             {std::pair<GameHarness*, LevelPlayer*>{this, &play}, {&other, &otherPlay}}) {
            ASSERT_EQ(LogIn(*game), this->player);
            player->Start();
            player->Win();
            Settle(*game);
            game->Quit();
        }
    }
    EXPECT_EQ(Stars(), stars + 40);
}

TEST_P(WinReport, ADamagedCountChangesNoWinsCount) {
    // Wins no longer take their number from the save; an older build's count is left as it is.
    int wins = 0;
    // A text, a negative, zero, the two highest values of a 32-bit int and one beyond its range:
    // counts that would fail to parse or overflow if the next win took its number from them.
    for (const QString count : {"x", "-5", "0", "2147483646", "2147483647", "99999999999"}) {
        Quit();
        Save().SetString("LastWinNumber", count);
        LogIn(*this);
        for (int round = 0; round < 2; ++round) {
            play.Start();
            play.Win();
            Settle(*this);
            ++wins;
        }
        Restart();
        LogIn(*this);
        // `wins` runs on over the cases because the server's count does too: after the third it is
        // 6, so 60 stars are due.
        EXPECT_EQ(Stars(), stars + 10 * wins) << count.toStdString();
        EXPECT_EQ(GetGame().Net().wins.WaitingCount(), 0);
    }
}

TEST_P(WinReport, WaitingWinsOfAnOlderBuildAreReportedAndCountedOnce) {
    if (IsStandIn()) {
        // The stand-in of that build counted number 4 of this save's tag, but its answer was lost.
        StandIn().GetWorld().db.Run("INSERT INTO counted_win_numbers VALUES(?, 555, 4)", {player});
    }
    Quit();
    Save().SetString("UnreportedWins", "[[4,0,555],[5,0,555],[5,0,556],[9,0]]");
    LogIn(*this);
    EXPECT_EQ(server.Requests(MT_USER_COMPLETE_LEVEL).size(), 4u);
    EXPECT_EQ(Stars(), stars + (IsStandIn() ? 30 : 40));
    EXPECT_EQ(GetGame().Net().wins.WaitingCount(), 0);
    Restart();
    LogIn(*this);
    EXPECT_EQ(server.Requests(MT_USER_COMPLETE_LEVEL).size(), 4u);
}

TEST_P(WinReport, AThousandWaitingWinsAreCountedWithinSecondsOfTheLoginWithoutADrop) {
    SaveWaitingWins(1000);
    // Launched and awaited by hand, so that the 3 seconds below start at the login itself. They
    // ask for more than 330 reports counted a second.
    Launch();
    ASSERT_TRUE(StepUntil([&] { return User().IsLoggedIn(); }, 11));
    EXPECT_TRUE(StepUntil([&] { return GetGame().Net().wins.WaitingCount() == 0; }, 3));
    EXPECT_EQ(Stars(), stars + 10'000);
    Step(10);
    EXPECT_FALSE(log.Contains("connect timeout"));
    // The fixture's login and this one make two; a third would mean that the link dropped under
    // the load.
    EXPECT_EQ(server.Requests(MT_LOGIN).size(), 2u);
}

TEST_P(WinReport, AKillJustAfterAWindowWentOutHasEachOfItsWinsCountedOnce) {
    constexpr int kWaiting = WinReports::kWindow + 2;
    SaveWaitingWins(kWaiting);
    Launch(false);

    // A kill just after a frame went out leaves the save as the frame before it wrote it.
    const QDir data(options.dataDir);
    const QStringList files = {"save.db", "save.db-wal"};
    ASSERT_TRUE(data.mkpath("before"));
    // Copies the save ahead of every frame and stops once the server has seen all the reports. The
    // copy is then the save from just before the last frame, which may not know that its reports
    // went out. The frame limit ends a run in which they never arrive.
    for (int frame = 0; server.Requests(MT_USER_COMPLETE_LEVEL).size() < kWaiting; ++frame) {
        ASSERT_LT(frame, 1000);
        for (const QString& file : files) {
            QFile::remove(data.filePath("before/" + file));
            QFile::copy(data.filePath(file), data.filePath("before/" + file));
        }
        StepFrame();
    }
    Quit();
    // SQLite rebuilds the -shm file from the -wal file, so it is removed and never restored: no
    // copy of it was made, and its copy here finds nothing.
    for (const QString& file : files + QStringList{"save.db-shm"}) {
        QFile::remove(data.filePath(file));
        QFile::copy(data.filePath("before/" + file), data.filePath(file));
    }
    LogIn(*this);
    Settle(*this);
    EXPECT_EQ(Stars(), stars + 10 * kWaiting);
}

TEST_P(WinReport, AWindowThatNeverWentOutForALostLinkOrAQuitGoesAfterTheNextLogin) {
    constexpr int kWaiting = WinReports::kWindow + 2;
    int counted = 0;
    for (const bool isQuit : {false, true}) {
        // Identities go on from the last round, since the server has already counted the lower
        // ones and would not count them again.
        SaveWaitingWins(kWaiting, counted + 1);
        Launch(false);
        {
            // As the last answer of the first window comes, and the second is saved as sent, the link is
            // lost, or the game quits before its next frame.
            int answers = 0;
            // Declared after `answers` and inside the block, so the listener is gone before the
            // counter is, and before the game quits.
            Scope scope(GetServices().scheduler);
            scope.Listen(GetGame().Net().packets.account.LevelReported, [&](std::int64_t) {
                if (++answers == WinReports::kWindow && !isQuit)
                    GetGame().Net().socket.Close();
            });
            ASSERT_TRUE(StepUntil([&] { return answers == WinReports::kWindow; }, 11));
        }
        if (isQuit)
            Quit();
        LogIn(*this);
        counted += kWaiting;
        EXPECT_EQ(Stars(), stars + 10 * counted) << isQuit;
        EXPECT_EQ(GetGame().Net().wins.WaitingCount(), 0);
    }
}

TEST_P(Online, WinsBeforeTheLinkOpensAreNotKeptForIt) {
    // Winning 998 leads to 999, still short of the level where logins start, so that win is not
    // kept. The next one reaches 1000 and is.
    LaunchAtLevel(998);
    LevelPlayer play(*this);
    play.Start();
    play.WinAndGoHome();
    EXPECT_EQ(GetGame().Net().wins.WaitingCount(), 0);

    // The win that reaches the level is the account's first, reported once, however many login results
    // the registration brings.
    play.Start();
    play.Win();
    const int player = LogIn(*this);
    Settle(*this);
    EXPECT_EQ(server->CountedWins(player), 1);
    EXPECT_EQ(server->Requests(MT_USER_COMPLETE_LEVEL).size(), 1u);
}

TEST_P(WinReport, AKillBeforeTheReportWentSendsItAfterTheNextLogin) {
    // With the socket closed the report never leaves the game. The win is therefore still unsent
    // in the save, and both servers get it exactly once after the next login.
    GetGame().Net().socket.Close();
    play.Start();
    play.Win();
    StepFrame();
    Kill();

    Launch();
    LogIn(*this);
    EXPECT_EQ(server.Requests(MT_USER_COMPLETE_LEVEL).size(), 1u);
    EXPECT_EQ(Stars(), stars + 10);
}

TEST_P(WinReport, ASaveThatCountsAgainFromOneHasItsWinsCounted) {
    // A new install, or a save whose count is lost, numbers its wins from 1 again, below those the server
    // has already counted on this account.
    const auto win = [&] {
        play.Start();
        play.Win();
        Settle(*this);
    };
    win();
    win();
    ASSERT_EQ(Stars(), stars + 20);
    // An empty value stands for deleting the key. The cases lose the count and its tag, damage the
    // count alone, and lose the count alone.
    const std::vector<std::pair<QString, QString>> edits[] = {
        {{"LastWinNumber", ""}, {"WinNumberTag", ""}}, {{"LastWinNumber", "x"}}, {{"LastWinNumber", ""}}};
    int seed = 1;
    for (const auto& edit : edits) {
        Quit();
        for (const auto& [key, value] : edit)
            value.isEmpty() ? Save().DeleteKey(key) : Save().SetString(key, value);
        options.seed = ++seed;
        LogIn(*this);
        win();
        // The seed doubles as the case number: it is 2 in the first case, where two wins came
        // before and one is new, so 10 x (2 + 1) stars are due.
        EXPECT_EQ(Stars(), stars + 10 * (seed + 1)) << edit.front().first.toStdString() << " " << seed;
        EXPECT_EQ(GetGame().Net().wins.WaitingCount(), 0);
    }
}

TEST_P(WinReport, ADamagedListOfWaitingWinsSendsOnlyWhatCanBeRead) {
    // The saved list, then how many reports it sends.
    const std::pair<QString, std::size_t> cases[] = {
        {"not a list", 0},
        {"", 0},
        {"{}", 0},
        {R"([[7,0],"x",[0,0],[-2,0],[8],[9,"0"],[99999999999,0],[10,0]])", 2},
        {R"([{"id":0,"mode":0},{"id":-3,"mode":0},{"id":"5","mode":0},{"id":9223372036854775808,"mode":0},)"
         R"({"id":6,"mode":-1},{"id":6,"mode":1.5},{"id":6},{"mode":0},{"id":7,"mode":0,"sent":1},)"
         R"({"id":8,"mode":0,"number":-1},{"id":8,"mode":0,"tag":"x"},null,[],)"
         R"({"id":11,"mode":0},{"id":11,"mode":0},{"id":12,"mode":3,"sent":false,"x":1}])",
         2}};
    for (const auto& [saved, sent] : cases) {
        const std::size_t before = server.Requests(MT_USER_COMPLETE_LEVEL).size();
        Quit();
        Save().SetString("UnreportedWins", saved);
        LogIn(*this);
        EXPECT_EQ(server.Requests(MT_USER_COMPLETE_LEVEL).size() - before, sent) << saved.toStdString();
        EXPECT_EQ(GetGame().Net().wins.WaitingCount(), 0);
    }
    EXPECT_EQ(Stars(), stars + 40);
}

TEST_F(Login, AWipedServerMakesTheGameRegisterAnew) {
    TestServer server(*this);
    LogIn(*this);
    const QString password = User().UserPassWord();

    server.Wipe();
    // An empty id means that the game has given up the account the server no longer knows; only
    // then can it register a second time.
    ASSERT_TRUE(StepUntil([&] { return User().UserId().isEmpty(); }, 11));
    EXPECT_FALSE(User().IsLoggedIn());
    LogIn(*this);
    EXPECT_EQ(server.Requests(MT_AUTO_REGISTER).size(), 2u);
    EXPECT_NE(User().UserPassWord(), password);
}

TEST_F(Login, AnAcceptedLoginThatOutlivesItsConnectionDoesNotStopTheLoop) {
    TestServer server(*this);
    LogIn(*this);
    // The login result below goes straight to the handler while the link is down. Its 61 zero
    // bytes are the fixed profile: id 10, name 20, a number 4, country 3, three numbers 12 and 12
    // bytes more.
    GetGame().Net().socket.Close();

    // Whole, with an empty profile and no season.
    GetGame().Net().packets.OnReceive(
        CPacket(MT_LOGIN_RESULT).WriteInt(1).WriteByte(std::string(61, '\0')).WriteInt(-1));
    EXPECT_FALSE(User().IsLoggedIn());
    LogIn(*this);
}

TEST_F(Login, APlayerRemovedFromTheClanWhileOfflineLearnsOfItAfterTheNextLogin) {
    TestServer server(*this);
    const int player = LogIn(*this);
    server.GetWorld().JoinClan(player, 1);
    const auto myClan = [this] { return GetGame().Social().clans.MyClan().clanId; };
    ASSERT_TRUE(StepUntil([&] { return myClan() == 1; }, 60));

    // Closed before the clan changes, so no message can tell the game of it. It has to ask again
    // after its next login, and -1 is what it then holds for no clan.
    GetGame().Net().socket.Close();
    server.GetWorld().LeaveClan(player);
    EXPECT_TRUE(StepUntil([&] { return myClan() == -1; }, 70));
}

TEST_F(Login, TwoGamesShareAServer) {
    TestServer server(*this);
    GameHarness other;
    other.hasWindow = false;
    server.Serve(other);
    const int clan = server.GetWorld().AddClan(LogIn(*this), {.name = "Pair"});
    server.GetWorld().JoinClan(LogIn(other), clan);

    QStringList heard;
    Scope scope(GetServices().scheduler);
    scope.Listen(GetGame().Net().packets.clan.ChatReceived,
                 [&](const ClanChat& chat) { heard << chat.Message; });
    // The accented letter is one character but two bytes in UTF-8, so a length counted in
    // characters would lose the end of the message.
    other.GetGame().Net().packets.RequestSendNewChatClanGroup("héllo");
    server.Settle();
    EXPECT_EQ(heard, QStringList{"héllo"});
}

} // namespace
} // namespace brivane
