#include "engine/Scheduler.h"
#include "framework/user/UserController.h"
#include "level/LevelModule.h"
#include "level/hud/UIGamePlay.h"
#include "net/NetModule.h"
#include "social/SocialModule.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"
#include "support/TestServer.h"

#include <QDir>

namespace brivane {
namespace {

class Login : public HeadlessGameTest {
protected:
    UserController& User() { return GetServices().user; }

    bool AnyFileHolds(const QString& text) {
        return std::ranges::any_of(
            QDir(options.dataDir).entryInfoList(QDir::Files), [&](const QFileInfo& info) {
                QFile file(info.filePath());
                return file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8());
            });
    }
};

TEST_F(Login, StartsAtLevel1000AgainstTheBuiltInServerAndKeepsThePasswordSecret) {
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
    EXPECT_TRUE(AnyFileHolds(id));
    EXPECT_FALSE(AnyFileHolds(password));
    EXPECT_FALSE(log.Contains(password));
}

TEST_F(Login, ARestartLogsInWithTheSavedAccountAndTheDevicesProfileWins) {
    TestServer server(*this);
    const int player = LogIn(*this);
    User().SetUserName("Renamed offline");
    Restart();
    LogIn(*this);

    EXPECT_EQ(server.Requests(MT_AUTO_REGISTER).size(), 1u);
    CPacket login = server.Requests(MT_LOGIN).at(0);
    EXPECT_EQ(login.Body().size(), 184u);
    EXPECT_EQ(login.ReadString(10).toInt(), player);
    EXPECT_EQ(server.GetWorld().db.Int("SELECT id FROM players WHERE name = 'Renamed offline'"), player);
}

TEST_F(Login, AFrozenServerTimesOutAndTheLoopComesBack) {
    TestServer server(*this);
    const int player = LogIn(*this);

    server.isFrozen = true;
    Step(4.9);
    EXPECT_TRUE(User().IsLoggedIn());
    Step(1.3);
    EXPECT_TRUE(log.Contains("connect timeout"));
    EXPECT_FALSE(User().IsLoggedIn());

    server.isFrozen = false;
    EXPECT_TRUE(StepUntil([&] { return User().IsLoggedIn(); }, 10));
    EXPECT_EQ(User().UserId().toInt(), player);
}

TEST_F(Login, TheLoopComesBackWhileGameTimeStandsStill) {
    TestServer server(*this);
    LogIn(*this);
    // As under a full-screen advertisement.
    GetServices().scheduler.SetTimeScale(0);
    server.isFrozen = true;
    ASSERT_TRUE(StepUntil([&] { return !User().IsLoggedIn(); }, 7));
    server.isFrozen = false;
    EXPECT_TRUE(StepUntil([&] { return User().IsLoggedIn(); }, 11));
}

TEST_F(Login, ALevelIsWonWhileTheServerIsFrozen) {
    TestServer server(*this);
    LogIn(*this);
    const int level = User().CurrentLevel();

    server.isFrozen = true;
    LevelPlayer play(*this);
    play.Start();
    ASSERT_TRUE(StepUntil([&] { return log.Contains("connect timeout"); }, 7));
    play.Win();
    EXPECT_EQ(User().CurrentLevel(), level + 1);

    server.isFrozen = false;
    EXPECT_TRUE(StepUntil([&] { return User().IsLoggedIn(); }, 10));
}

/// A won level counts on the server once, whatever happens to the link between the win and its report.
class WinReport : public Login {
protected:
    int Stars() { return server.GetWorld().db.Int("SELECT stars FROM players WHERE id = ?", {player}); }
    void Pause(bool isPaused) { play.Level().ui->Settings()->SetOpen(isPaused); }
    /// Wins with the report sent, then dies before the server can answer it.
    void WinAndDieBeforeTheAnswer() {
        play.Start();
        server.isFrozen = true;
        play.Win();
        StepFrame();
        Kill();
        server.isFrozen = false;
    }

    TestServer server{*this};
    int player = LogIn(*this);
    int stars = Stars();
    LevelPlayer play{*this};
};

TEST_F(WinReport, AMinutesPauseKeepsTheLinkForAWinAtOnce) {
    play.Start();
    Pause(true);
    Step(60);
    EXPECT_TRUE(User().IsLoggedIn());
    Pause(false);
    play.Win();
    Settle(*this);
    EXPECT_EQ(Stars(), stars + 10);
    EXPECT_FALSE(log.Contains("connect timeout"));
}

TEST_F(WinReport, AWinWhileTheServerIsDownGoesOnceItIsBack) {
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
    Restart();
    LogIn(*this);
    EXPECT_EQ(Stars(), stars + 10);
}

TEST_F(WinReport, AKillBeforeTheAnswerIsCountedOnce) {
    // The report goes out, but the game dies before the answer. The server still reads it from the dead
    // link, and the game sends it again after its next login.
    WinAndDieBeforeTheAnswer();

    Launch();
    LogIn(*this);
    EXPECT_EQ(server.Requests(MT_USER_COMPLETE_LEVEL).size(), 2u);
    EXPECT_EQ(Stars(), stars + 10);
    EXPECT_EQ(GetGame().Net().wins.WaitingCount(), 0);
}

TEST_F(WinReport, AWinCountedBeforeItsSaveLostTheCountIsNotCountedAgain) {
    // The answer to the report never arrives, and the save's count is then lost, which starts a new one.
    WinAndDieBeforeTheAnswer();
    Save().SetString("LastWinNumber", "x");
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

TEST_F(Login, WinsBeforeTheLinkOpensAreNotKeptForIt) {
    TestServer server(*this);
    LaunchAtLevel(998);
    LevelPlayer play(*this);
    play.Start();
    play.WinAndGoHome();
    EXPECT_EQ(GetGame().Net().wins.WaitingCount(), 0);

    // The win that reaches the level is the account's first.
    play.Start();
    play.Win();
    const int player = LogIn(*this);
    Settle(*this);
    EXPECT_EQ(server.GetWorld().db.Int("SELECT stars FROM players WHERE id = ?", {player}), 10);
}

TEST_F(WinReport, AKillBeforeTheReportWentSendsItAfterTheNextLogin) {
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

TEST_F(WinReport, ASaveThatCountsAgainFromOneHasItsWinsCounted) {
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
        EXPECT_EQ(Stars(), stars + 10 * (seed + 1)) << edit.front().first.toStdString() << " " << seed;
        EXPECT_EQ(GetGame().Net().wins.WaitingCount(), 0);
    }
}

TEST_F(WinReport, ADamagedListOfWaitingWinsSendsOnlyWhatCanBeRead) {
    // The saved list, then how many reports it sends.
    const std::pair<QString, std::size_t> cases[] = {
        {"not a list", 0}, {R"([[7,0],"x",[0,0],[-2,0],[8],[9,"0"],[99999999999,0],[10,0]])", 2}};
    for (const auto& [saved, sent] : cases) {
        const std::size_t before = server.Requests(MT_USER_COMPLETE_LEVEL).size();
        Quit();
        Save().SetString("UnreportedWins", saved);
        LogIn(*this);
        EXPECT_EQ(server.Requests(MT_USER_COMPLETE_LEVEL).size() - before, sent) << saved.toStdString();
        EXPECT_EQ(GetGame().Net().wins.WaitingCount(), 0);
    }
    EXPECT_EQ(Stars(), stars + 20);
}

TEST_F(Login, AWipedServerMakesTheGameRegisterAnew) {
    TestServer server(*this);
    LogIn(*this);
    const QString password = User().UserPassWord();

    server.Wipe();
    ASSERT_TRUE(StepUntil([&] { return User().UserId().isEmpty(); }, 11));
    EXPECT_FALSE(User().IsLoggedIn());
    LogIn(*this);
    EXPECT_EQ(server.Requests(MT_AUTO_REGISTER).size(), 2u);
    EXPECT_NE(User().UserPassWord(), password);
}

TEST_F(Login, AnAcceptedLoginThatOutlivesItsConnectionDoesNotStopTheLoop) {
    TestServer server(*this);
    LogIn(*this);
    GetGame().Net().socket.Close();

    GetGame().Net().packets.OnReceive(CPacket(MT_LOGIN_RESULT).WriteInt(1));
    EXPECT_FALSE(User().IsLoggedIn());
    LogIn(*this);
}

TEST_F(Login, APlayerRemovedFromTheClanWhileOfflineLearnsOfItAfterTheNextLogin) {
    TestServer server(*this);
    const int player = LogIn(*this);
    server.GetWorld().JoinClan(player, 1);
    const auto myClan = [this] { return GetGame().Social().clans.MyClan().clanId; };
    ASSERT_TRUE(StepUntil([&] { return myClan() == 1; }, 60));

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
    other.GetGame().Net().packets.RequestSendNewChatClanGroup("héllo");
    server.Settle();
    EXPECT_EQ(heard, QStringList{"héllo"});
}

} // namespace
} // namespace brivane
