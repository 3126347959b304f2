/*
 * Exercises a GameServer within the test's own process, with no network between. A Visitor hands
 * requests to the server and cuts what was written to its session back into packets; the tests
 * compare their ids and fields, or look into the database through the World. Time stands still
 * until the manual clock is moved, mostly by Pass, which also runs one Tick, so seasons, expiries
 * and cleanups happen when a test says so. The fixtures add a clan with a leader, a member and an
 * outsider, or an invented population.
 */
#include "server/GameServer.h"

#include "net/protocol/FrameCutter.h"
#include "net/records/JsonPayload.h"
#include "net/records/MessagePack.h"
#include "net/records/PlayerRecords.h"
#include "support/GameTest.h"

#include <QTemporaryDir>

namespace brivane {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using testing::ElementsAre;
using testing::IsEmpty;

/// A client without a socket.
struct Visitor {
    /// Returns the ids of all that has arrived since the last look.
    std::vector<int> Send(const CPacket& request) {
        server.Receive(*session, request);
        return Collect();
    }

    /// Returns the answer, which has the request's id.
    CPacket Ask(const CPacket& request) {
        // A missing answer is recorded as a failure here, and at() then throws unless an earlier
        // answer with this id is still in the map. The caller gets a copy, so reading it leaves
        // the kept packet as it was.
        EXPECT_THAT(Send(request), testing::Contains(request.Id()));
        return latest.at(request.Id());
    }
    CPacket Ask(MessageId id, int argument = 0) { return Ask(CPacket(id).WriteInt(argument)); }

    template <class Record>
    std::vector<Record> AskList(MessageId id, int argument = 0) {
        CPacket answer = Ask(id, argument);
        return MessagePack::ReadList<Record>(answer);
    }

    // Feeds the output through a FrameCutter in pieces no larger than its free room, taking out
    // whole packets after each piece to make room again. The ids keep order and repeats, while the
    // map keeps the last packet of each id. The cutter is local, so a frame left half written in
    // the output would be lost: the server has to append whole frames.
    std::vector<int> Collect() {
        std::vector<int> ids;
        FrameCutter cutter;
        for (std::string& output = session->output; !output.empty();) {
            const std::size_t count = output.copy(cutter.Room().data(), cutter.Room().size());
            cutter.Commit(count);
            output.erase(0, count);
            while (const std::optional<CPacket> packet = cutter.GetPacketFromBuffer())
                ids.push_back(latest.insert_or_assign(packet->Id(), *packet).first->first);
        }
        return ids;
    }

    // Zero until the session gets an account, which registering gives it before any login. The
    // account's login name is this number in decimal.
    int Id() const { return session->player; }
    QString Name() const { return QString::number(Id()); }

    // Must stay ahead of session, whose default initializer uses it. Each new Visitor thus opens a
    // session of its own, while a copy would share it.
    GameServer& server;
    std::shared_ptr<Session> session = server.OpenSession();
    std::map<int, CPacket> latest;
};

/// As the game sends it.
CPacket Registration() {
    return CPacket(MT_AUTO_REGISTER)
        .WriteString({}, CCommon::MAX_USERNAME_LENGTH)
        .WriteString("Visitor", CCommon::REAL_NAME_LENGTH)
        .WriteString({}, CCommon::COUNTRY_LENGTH)
        .WriteInt(0)
        .WriteInt(1000)
        .WriteInt(0)
        .WriteInt(0);
}

CPacket LoginAs(const QString& name, const QString& password) {
    return CPacket(MT_LOGIN)
        .WriteString(name, CCommon::MAX_USERNAME_LENGTH)
        .WriteString(password, CCommon::MAX_PASSWORD_LENGTH)
        .WriteString(CCommon::PLATFORM, CCommon::PLATFORM_LENGTH)
        .WriteInt(CCommon::CPID)
        .WriteString(CCommon::VERSION, CCommon::MAX_VERSION_LENGTH)
        .WriteString("device", CCommon::DEVICE_LENGTH)
        .WriteString("name", CCommon::DEVICE_LENGTH);
}

/// A won level's report, without a number.
CPacket WinReport() {
    CPacket report(MT_USER_COMPLETE_LEVEL);
    // Twelve integers make a whole report. Callers may append a number and a long, and after these
    // an identity as another long.
    for (int field = 0; field < 12; ++field)
        report.WriteInt(0);
    return report;
}

class Server : public testing::Test {
protected:
    // The members below are built in the order of their declaration, so clock exists before the
    // server that takes it, and world is bound after the server it comes from. The database lives
    // in memory and is gone after each test.
    explicit Server(Population population = Population::Empty) : server(":memory:", clock, population) {}

    /// Registers and logs in with the account, as the game does.
    Visitor Register(int clan = 0) {
        Visitor visitor{server};
        EXPECT_THAT(visitor.Send(Registration()), ElementsAre(38));
        EXPECT_THAT(visitor.Send(LoginAs(visitor.Name(), Password(visitor))), ElementsAre(50, 5004));
        // Done directly on the world, without a join request; 0 leaves the player without a clan.
        world.JoinClan(visitor.Id(), clan);
        return visitor;
    }

    static QString Password(Visitor& visitor) {
        return visitor.latest.at(MT_AUTO_REGISTER).ReadStringAt(14, 10);
    }

    int Players() { return world.db.Int("SELECT count(*) FROM players"); }

    // The span passes in one leap followed by one Tick. Where the server must act step by step, as
    // when clan mates answer a call, a test calls this in a loop.
    void Pass(std::chrono::seconds span) {
        clock.Advance(span);
        server.Tick();
    }

    LogCapture log;
    ManualWallClock clock;
    GameServer server;
    World& world = server.GetWorld();
};

class ServerWithClan : public Server {
protected:
    // These are set up in the order of their declaration: the clan needs the leader's id, and the
    // member needs the clan's.
    Visitor leader = Register();
    int clan = world.AddClan(leader.Id(), {.name = "Jam"});
    Visitor member = Register(clan);
    Visitor outsider = Register();
};

class SeededServer : public Server {
protected:
    SeededServer() : Server(Population::Invented) {}
};

TEST_F(Server, ServesOnlyHeartbeatsUntilTheRightPasswordIsGiven) {
    Visitor owner = Register();
    const QString password = owner.latest.at(MT_AUTO_REGISTER).ReadStringAt(14, 10);
    // This player was given no password, so the attempt below with an empty one shows that empty
    // does not match missing.
    const QString invented = QString::number(world.AddPlayer({.name = "No password"}));

    for (const CPacket& login :
         {LoginAs(owner.Name(), "guess"), LoginAs("999", password), LoginAs(invented, "")}) {
        // Each attempt gets a fresh connection, since a failed login marks its session as ending.
        // Before the login the mail request is dropped in silence, but the heartbeat is answered.
        Visitor stranger{server};
        EXPECT_THAT(stranger.Send(CPacket(MT_GET_ALL_MAIL)), IsEmpty());
        EXPECT_THAT(stranger.Send(CPacket(MT_HEART_BEAT)), ElementsAre(231));
        EXPECT_THAT(stranger.Send(login), ElementsAre(50));
        EXPECT_EQ(stranger.latest.at(50).ReadInt(), 2);
        EXPECT_TRUE(stranger.session->isEnding);
    }
    EXPECT_THAT(Visitor{server}.Send(LoginAs(owner.Name(), password)), ElementsAre(50, 5004));
}

TEST_F(Server, ARegistrationIsAnsweredAloneAndTheConnectionThenLogsInWithTheAccountItWasGiven) {
    Visitor newcomer{server};
    EXPECT_THAT(newcomer.Send(Registration()), ElementsAre(38));
    CPacket answer = newcomer.latest.at(MT_AUTO_REGISTER);
    EXPECT_EQ(answer.ReadInt(), 1);
    EXPECT_EQ(answer.ReadString(CCommon::MAX_USERNAME_LENGTH), newcomer.Name());
    EXPECT_FALSE(newcomer.session->isLoggedIn);
    // The game pushes its profile before it logs in.
    CPacket profile(MT_UPDATE_PROFILE);
    // The ninth value is the level, which the query below finds as 1234. The session already has
    // its player from registering, so the profile is accepted while isLoggedIn is still false.
    for (const int value : {0, 0, 0, 0, 0, 0, 0, 0, 1234, 0, 0})
        profile.WriteInt(value);
    EXPECT_EQ(newcomer.Ask(profile).ReadInt(), 1);
    EXPECT_EQ(world.db.Int("SELECT level FROM players WHERE id = ?", {newcomer.Id()}), 1234);
    EXPECT_THAT(newcomer.Send(LoginAs(newcomer.Name(), Password(newcomer))), ElementsAre(50, 5004));
    EXPECT_TRUE(newcomer.session->isLoggedIn);

    // Once on a connection, and as often as games come.
    const int players = Players();
    // A second registration on the same session is refused with -1 and ends it. It adds no account
    // either, or the count below would be players + 501.
    EXPECT_THAT(newcomer.Send(Registration()), ElementsAre(38));
    EXPECT_EQ(newcomer.latest.at(MT_AUTO_REGISTER).ReadInt(), -1);
    EXPECT_TRUE(newcomer.session->isEnding);
    for (int count = 0; count < 500; ++count)
        EXPECT_THAT(Visitor{server}.Send(Registration()), ElementsAre(38));
    EXPECT_EQ(Players(), players + 500);
}

TEST_F(Server, AnAccountThatHasNotPlayedIsForgottenOnceItHasBeenOfflineAWhile) {
    const TimeSpan life = GameServer::kUnplayedAccountLife;
    const int invented = world.AddPlayer({.name = "Invented"});
    struct Row {
        const char* name;
        std::optional<CPacket> deed;
        /// How long it stays online after its login.
        TimeSpan online{};
        bool isKept = false;
    };
    // Of these deeds only the won level counts as play; renaming and looking at mail do not. The
    // last row checks that time spent online is not held against an account.
    const Row rows[] = {
        {"registered and gone", std::nullopt, {}, false},
        {"kept its profile", CPacket(MT_RENAME).WriteString("Renamed", CCommon::REAL_NAME_LENGTH), {}, false},
        {"looked at its mail", CPacket(MT_GET_ALL_MAIL), {}, false},
        {"won a level", WinReport(), {}, true},
        {"online a long while, then gone", std::nullopt, 3 * life, false},
    };
    std::vector<Visitor> visitors;
    std::vector<int> ids;
    for (const Row& row : rows) {
        Visitor& visitor = visitors.emplace_back(Register());
        ids.push_back(visitor.Id());
        if (row.deed)
            visitor.Send(*row.deed);
    }
    // Only those still online hold their sessions.
    const auto leave = [&](TimeSpan passed) {
        for (std::size_t row = 0; row < std::size(rows); ++row)
            if (visitors[row].session && passed >= rows[row].online)
                visitors[row].session.reset();
    };
    const auto isKept = [&](int player) {
        return world.db.Int("SELECT count(*) FROM players WHERE id = ?", {player}) == 1;
    };
    const auto mails = [&](int player) {
        return world.db.Int("SELECT count(*) FROM mails WHERE receiver = ?", {player});
    };
    // Without mails here, finding none at the end would not show that they were removed with the
    // account.
    EXPECT_GT(mails(ids[0]), 0);
    TimeSpan passed{};
    // The rounds end after 4 * life on the clock. The last visitor left at about 3 * life, so it
    // has been away for about one life and is still kept; one more minute takes it. The others
    // left in the first round.
    for (; passed < 4 * life; passed += std::chrono::minutes{1}) {
        leave(passed);
        Pass(std::chrono::minutes{1});
    }
    EXPECT_TRUE(isKept(ids.back())) << "a minute before its time";
    Pass(std::chrono::minutes{1});
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        EXPECT_EQ(isKept(ids[row]), rows[row].isKept) << rows[row].name;
        if (!rows[row].isKept) {
            EXPECT_EQ(mails(ids[row]), 0) << rows[row].name;
        }
    }
    // Added by AddPlayer without being counted as unplayed, so its age does not matter.
    EXPECT_TRUE(isKept(invented));
    EXPECT_EQ(world.db.Int("SELECT count(*) FROM tournament_points WHERE player = ?", {ids[0]}), 0);
}

TEST_F(Server, KeepsOnlyTheLatestUnplayedAccountsOfflineHoweverFastTheyCome) {
    constexpr int kOldest = 100;
    std::vector<int> crowd;
    world.db.Transact([&] {
        // The first 100 accounts are one second older than the kMostUnplayedOffline that follow,
        // so the crowd exceeds the limit by exactly those 100.
        for (int count = 0; count < GameServer::kMostUnplayedOffline + kOldest; ++count) {
            if (count == kOldest)
                clock.Advance(1s);
            crowd.push_back(world.AddPlayer({.name = "Crowd"}));
            world.CountAsUnplayed(crowd.back());
        }
    });
    Pass(1s);
    Visitor online = Register();
    Visitor played = Register();
    played.Send(WinReport());
    Visitor gone = Register();
    const std::vector<int> kept{online.Id(), played.Id(), gone.Id()};
    played.session.reset();
    gone.session.reset();
    Pass(1s);
    const auto isKept = [&](int player) {
        return world.db.Int("SELECT count(*) FROM players WHERE id = ?", {player}) == 1;
    };
    EXPECT_FALSE(isKept(crowd.front()));
    EXPECT_FALSE(isKept(crowd[kOldest - 1]));
    // The visitor who has gone adds one more to the offline unplayed accounts, which pushes out
    // one of the newer crowd as well. The first of them, crowd[kOldest], may therefore be missing,
    // but the next must remain. The visitor online and the one who played take no place within the
    // limit.
    EXPECT_TRUE(isKept(crowd[kOldest + 1]));
    for (const int player : kept)
        EXPECT_TRUE(isKept(player));
    EXPECT_EQ(world.db.Int("SELECT count(*) FROM unplayed_accounts WHERE player != ?", {online.Id()}),
              GameServer::kMostUnplayedOffline);
}

TEST(RestartedServer, ForgetsTheAccountsThatNeverPlayedAsIfItHadRunOn) {
    ManualWallClock clock;
    QTemporaryDir folder;
    const QString path = folder.filePath("server.db");
    int unplayed = 0;
    {
        // The block closes this server before the second one opens the same file.
        GameServer server(path, clock, Population::Empty);
        Visitor visitor{server};
        EXPECT_THAT(visitor.Send(Registration()), ElementsAre(MT_AUTO_REGISTER));
        unplayed = visitor.Id();
    }
    clock.Advance(GameServer::kUnplayedAccountLife + 1s);
    // No Tick follows: starting up alone must forget the account whose time ran out in between,
    // together with its mails.
    GameServer restarted(path, clock, Population::Empty);
    EXPECT_EQ(restarted.GetWorld().db.Int("SELECT count(*) FROM players WHERE id = ?", {unplayed}), 0);
    EXPECT_EQ(restarted.GetWorld().db.Int("SELECT count(*) FROM mails WHERE receiver = ?", {unplayed}), 0);
}

TEST_F(Server, DropsAnUnreadableRequestAndGoesOn) {
    Visitor player = Register();
    // WriteLong(0) fills the two integers that come before the name. The -1 stands where the
    // second text should begin, so the request cannot be read to its end and no clan is made; the
    // next answer confirms clan 0.
    EXPECT_THAT(player.Send(CPacket(MT_CREAT_CLAN).WriteLong(0).WriteText("Jam").WriteInt(-1)), IsEmpty());
    EXPECT_EQ(player.Ask(MT_CHECK_USER_CLAN).ReadInt(), 0);
    EXPECT_EQ(
        player.Ask(CPacket(MT_CREAT_CLAN).WriteLong(0).WriteText("'); DROP TABLE clans; --").WriteText({}))
            .ReadInt(),
        1);
    // The name is a piece of SQL and has to come back letter for letter, from a table that still
    // exists.
    EXPECT_EQ(player.AskList<ClanBasicInfoData>(MT_GET_ALL_CLAN).at(0).clanName, "'); DROP TABLE clans; --");
}

/// Whatever a request can change, in one text.
QString Snapshot(World& world) {
    // quote() turns a null into the text NULL, and total() gives 0 where sum() would give null; a
    // null part would make the whole concatenation null. group_concat is null for an empty table,
    // so at least one player and one clan must exist, or snapshots could not be told apart. Where
    // just a count is taken, a change within a row goes unnoticed.
    return *world.db.First(
        "SELECT (SELECT group_concat(quote(id) || quote(name) || quote(country) || quote(level) || "
        "quote(avatar) "
        "|| quote(border) || quote(clan) || quote(stars) || quote(coins) || quote(first_try_wins) || "
        "quote(top_places) || quote(has_pass) || quote(title) || quote(has_badge) || quote(last_help_call)) "
        "FROM players) || (SELECT group_concat(quote(name) || quote(description) || quote(logo) || "
        "quote(leader)) FROM clans) || (SELECT count(*) || total(is_claimed) FROM mails) || "
        "(SELECT count(*) FROM chat) || (SELECT count(*) || total(is_taken) FROM helps) || "
        "(SELECT count(*) FROM claims) || (SELECT total(points) FROM tournament_points) || "
        "(SELECT total(points) FROM clan_points) || (SELECT count(*) FROM counted_win_numbers)",
        {}, &Database::Row::Text);
}

TEST_F(ServerWithClan, EveryRouteDropsARequestShorterThanItsLayoutWithNothingChanged) {
    leader.Send(CPacket(MT_REQUEST_CALL_HELP_CLANGROUP));
    const int call = member.AskList<ClanChat>(MT_GET_ALL_CHAT_CLANGROUP2, clan).at(0).Id;
    const QString password = leader.latest.at(MT_AUTO_REGISTER).ReadStringAt(14, 10);
    Visitor newcomer{server};
    const auto profile = [](MessageId id) {
        CPacket packet(id);
        for (int field = 0; field < 11; ++field)
            packet.WriteInt(7);
        return packet;
    };
    // The rows share one world and each takes effect before the next, so their order is part of
    // the test: the newcomer registers before it joins, help is sent before its heart is taken,
    // and member becomes leader before it kicks the old one. A null sender stands for a fresh
    // visitor at each request.
    const struct {
        Visitor* sender;
        CPacket whole;
    } rows[] = {
        {&newcomer, Registration()},
        {nullptr, LoginAs(leader.Name(), password)},
        {&member, profile(MT_UPDATE_PROFILE)},
        {&member, profile(MT_USER_COMPLETE_LEVEL).WriteInt(0)},
        {&member, profile(MT_USER_COMPLETE_LEVEL).WriteInt(0).WriteInt(1).WriteLong(5)},
        {&member, CPacket(REPLACE_AVATAR).WriteInt(3).WriteInt(4)},
        {&member, CPacket(MT_RENAME).WriteString("Renamed", CCommon::REAL_NAME_LENGTH)},
        {&member, CPacket(MT_RECOUNTRY).WriteString("FR", CCommon::COUNTRY_LENGTH)},
        {&member, CPacket(MT_UPDATE_COLLECTION_TITLE).WriteInt(2)},
        {&member, CPacket(MT_UPDATE_BATTLEPASS).WriteInt(1)},
        {&member, CPacket(MT_GET_INFO_PROFILE_USER).WriteText16(leader.Name())},
        {&member, CPacket(MT_REQUEST_TEST).WriteCounted(MessagePack::Encode(PlayerDataTest{"Hero", 5, 100}))},
        {&outsider, CPacket(MT_SEARCH_CLAN_BY_NAMECLAN).WriteText("Ja")},
        {&outsider, CPacket(MT_GET_CLAN_BY_ID2).WriteInt(clan)},
        {&member, CPacket(MT_GET_ALL_CHAT_CLANGROUP2).WriteInt(clan)},
        {&member, CPacket(MT_SEND_NEW_CHAT_CLANGROUP).WriteText("hi")},
        {&member, CPacket(MT_REQUEST_SEND_HELP_CLANGROUP).WriteInt(clan).WriteInt(call)},
        {&leader, CPacket(MT_USER_REQUEST_GET_HELP_CLANGROUP).WriteInt(clan)},
        {&leader, CPacket(MT_USER_TAKE_HELP_CLANGROUP).WriteInt(clan).WriteInt(1)},
        {&member, CPacket(MT_GET_INFO_CLAN_TOURNAMENT).WriteInt(clan)},
        {&member, CPacket(MT_REQUEST_CLAN_EVENT_INTERNAL).WriteInt(clan)},
        {&member, CPacket(MT_GET_LIST_CLAN_TOURNAMENT).WriteInt(clan)},
        {&member, CPacket(MT_CLAIM_REWARD_MILESTONE_CLAN_TOURNAMENT).WriteInt(clan)},
        {&member, CPacket(MT_GET_REWARD_TOP_CLAN_TOURNAMENT).WriteInt(clan)},
        {&member, CPacket(MT_GET_RANK_SCORE).WriteString("All", CCommon::COUNTRY_LENGTH)},
        {&member, CPacket(MT_UPDATE_SCORE_TOURNAMENT).WriteInt(10)},
        {&member, CPacket(MT_GET_REWARD_IN_TOURNAMENT).WriteInt(1).WriteInt(world.ThisWeek().number)},
        {&member, CPacket(MT_CLAIM_REWARD_MAIL).WriteInt(world.db.Int("SELECT max(id) FROM mails"))},
        {&leader, CPacket(MT_RENAME_CLAN_DESCRIPTION).WriteInt(clan).WriteText("Ours")},
        {&outsider, CPacket(MT_CREAT_CLAN).WriteInt(1).WriteInt(1000).WriteText("Own").WriteText("Ours too")},
        {&newcomer, CPacket(MT_JOIN_CLAN).WriteInt(clan)},
        {&leader, CPacket(MT_CHANGE_LEADER_CLAN).WriteText16(member.Name())},
        {&member, CPacket(MT_KICK_USER_CLAN).WriteText16(leader.Name())},
    };
    std::vector<Visitor*> everyone{&leader, &member, &outsider, &newcomer};
    // Send has already collected the sender's own frames, so this adds what the others were sent
    // and counts nothing twice.
    const auto heard = [&] {
        std::size_t frames = 0;
        for (Visitor* visitor : everyone)
            frames += visitor->Collect().size();
        return frames;
    };
    // Empties the outputs, so that frames from the setup are not counted against the first row.
    heard();
    for (const auto& row : rows) {
        const std::string& body = row.whole.Body();
        SCOPED_TRACE(testing::Message() << "message " << row.whole.Id() << " of " << body.size() << " bytes");
        // An 8-byte body is cut to 0, 4 and 7 bytes. The last expression needs a body that is not
        // empty, since 0 - 1 would wrap around. The longer level report has 48 + 4 + 8 = 60 bytes
        // and is cut to 0, 30 and 59, not to the 48 of the short form, which would be a whole
        // request.
        for (const std::size_t cut : {std::size_t{0}, body.size() / 2, body.size() - 1}) {
            Visitor stranger{server};
            Visitor& sender = row.sender ? *row.sender : stranger;
            const QString before = Snapshot(world);
            const std::size_t answers = sender.Send(CPacket(row.whole.Id(), body.substr(0, cut))).size();
            EXPECT_EQ(Snapshot(world), before) << "cut to " << cut;
            EXPECT_EQ(answers + heard(), 0u) << "cut to " << cut;
            EXPECT_EQ(stranger.Id(), 0);
        }
        // The whole request is heard, so that each row shows what it is meant to.
        Visitor stranger{server};
        Visitor& sender = row.sender ? *row.sender : stranger;
        const QString before = Snapshot(world);
        const std::size_t answers = sender.Send(row.whole).size();
        // Either sign is enough, since a query is answered without changing anything in the
        // snapshot.
        EXPECT_TRUE(answers + heard() > 0 || Snapshot(world) != before);
    }
}

TEST_F(ServerWithClan, OnlyTheLeaderManagesAndOnlyMembersTakePart) {
    const auto kick = [](const Visitor& target) {
        return CPacket(MT_KICK_USER_CLAN).WriteText16(target.Name());
    };
    const CPacket describe = CPacket(MT_RENAME_CLAN_DESCRIPTION).WriteInt(clan).WriteText("Ours");
    EXPECT_EQ(member.Ask(kick(leader)).ReadInt(), -1);
    EXPECT_EQ(member.Ask(describe).ReadInt(), -1);
    EXPECT_EQ(member.Ask(CPacket(MT_CHANGE_LEADER_CLAN).WriteText16(member.Name())).ReadInt(), -1);
    EXPECT_EQ(member.Ask(MT_JOIN_CLAN, clan).ReadInt(), -1);
    EXPECT_EQ(leader.Ask(kick(outsider)).ReadInt(), -1);
    EXPECT_EQ(leader.Ask(describe).ReadInt(), 1);

    EXPECT_THAT(member.Send(CPacket(MT_SEND_NEW_CHAT_CLANGROUP).WriteText("hi")), ElementsAre(7012));
    EXPECT_THAT(leader.Collect(), ElementsAre(7012));
    EXPECT_THAT(outsider.Send(CPacket(MT_REQUEST_CLAN_EVENT_INTERNAL).WriteInt(clan)), IsEmpty());
    EXPECT_THAT(outsider.AskList<ClanChat>(MT_GET_ALL_CHAT_CLANGROUP2, clan), IsEmpty());

    EXPECT_EQ(leader.Ask(kick(member)).ReadInt(), 1);
    EXPECT_THAT(member.Collect(), ElementsAre(7009));
    EXPECT_EQ(outsider.Ask(MT_JOIN_CLAN, clan).ReadInt(), 1);
    // The leader leaves a clan whose one other member is now the outsider, who takes over. When
    // that one leaves too, the clan ends with it, and joining it fails.
    EXPECT_EQ(leader.Ask(MT_LEAVE_CLAN).ReadInt(), 1);
    EXPECT_EQ(world.LeaderOf(clan), outsider.Id());
    EXPECT_EQ(outsider.Ask(MT_LEAVE_CLAN).ReadInt(), 1);
    EXPECT_EQ(member.Ask(MT_JOIN_CLAN, clan).ReadInt(), -1);
}

TEST_F(ServerWithClan, EachMateHelpsOnceAndEachHeartIsTakenOnce) {
    EXPECT_THAT(leader.Send(CPacket(MT_REQUEST_CALL_HELP_CLANGROUP)), ElementsAre(7013, 7012));
    EXPECT_THAT(leader.Send(CPacket(MT_REQUEST_CALL_HELP_CLANGROUP)), ElementsAre(7013));
    const int call = member.AskList<ClanChat>(MT_GET_ALL_CHAT_CLANGROUP2, clan).at(0).Id;
    const CPacket help = CPacket(MT_REQUEST_SEND_HELP_CLANGROUP).WriteInt(clan).WriteInt(call);

    EXPECT_THAT(leader.Send(help), IsEmpty());
    EXPECT_THAT(outsider.Send(help), IsEmpty());
    // The helper alone gets 7014, both mates get 7024, and 7023 goes to the caller, as the
    // leader's collected ids show.
    EXPECT_THAT(member.Send(help), ElementsAre(7014, 7024));
    EXPECT_THAT(member.Send(help), IsEmpty());
    EXPECT_THAT(leader.Collect(), ElementsAre(7024, 7023));

    const int heart = leader.AskList<ClanUserHelp>(MT_USER_REQUEST_GET_HELP_CLANGROUP, clan).at(0).Id;
    const CPacket take = CPacket(MT_USER_TAKE_HELP_CLANGROUP).WriteInt(clan).WriteInt(heart);
    EXPECT_EQ(member.Ask(take).ReadInt(), -2);
    EXPECT_EQ(leader.Ask(take).ReadInt(), 1);
    EXPECT_EQ(leader.Ask(take).ReadInt(), 0);
    Pass(6h);
    EXPECT_THAT(member.Collect(), ElementsAre(7018));
    // Answered hearts are forgotten in time, however many calls there were.
    Pass(days{7});
    // The taken heart is still known after this week and answered with 0; its row goes during the
    // next.
    EXPECT_EQ(leader.Ask(take).ReadInt(), 0);
    EXPECT_EQ(world.db.Int("SELECT count(*) FROM helps"), 1);
    Pass(days{7});
    EXPECT_EQ(world.db.Int("SELECT count(*) FROM helps"), 0);
}

TEST_F(ServerWithClan, TheWeeklyEventAndTheTournamentAlternateAndPayOnce) {
    const auto info = [this] {
        return JsonPayload::Decode<ClanTournamentInfo>(
            member.Ask(MT_GET_INFO_CLAN_TOURNAMENT, clan).ReadText());
    };
    const auto claimMilestones = [this] {
        CPacket answer = member.Ask(MT_CLAIM_REWARD_MILESTONE_CLAN_TOURNAMENT, clan);
        answer.ReadInt();
        return answer.ReadText();
    };
    const auto claimPlaces = [this] {
        CPacket answer = member.Ask(MT_GET_REWARD_TOP_CLAN_TOURNAMENT, clan);
        // Braces evaluate from left to right, so ReadIntAt runs before ReadInt. When a claim pays,
        // the first number is nonzero for the weekly event and the second for the tournament.
        return std::array{answer.ReadIntAt(4), answer.ReadInt()};
    };

    world.AddClanPoints(leader.Id(), 190);
    member.Ask(WinReport());
    EXPECT_EQ(info().ClanSeasonId, 0);
    EXPECT_EQ(claimMilestones(), "[0,1]");
    EXPECT_EQ(member.latest.at(7026).ReadStringAt(8, 5), "1|1|0");
    EXPECT_EQ(claimMilestones(), "[]");
    EXPECT_THAT(claimPlaces(), ElementsAre(0, 0));
    // Five days later the event's places can be claimed, once. Two more days lead into the next
    // week, where the tournament runs and ClanSeasonId is above 0.
    Pass(days{5});
    EXPECT_THAT(claimPlaces(), ElementsAre(2, 0));
    EXPECT_THAT(claimPlaces(), ElementsAre(0, 0));

    Pass(days{2});
    world.AddClan(outsider.Id(), {.name = "Rivals"});
    world.AddClanPoints(outsider.Id(), 500);
    world.AddClanPoints(leader.Id(), 100);
    member.Ask(WinReport());
    EXPECT_GT(info().ClanSeasonId, 0);
    EXPECT_EQ(claimMilestones(), "[0]");
    Pass(days{5});
    EXPECT_THAT(claimPlaces(), ElementsAre(0, 2));
    EXPECT_EQ(info().ClaimRewardRankClanTournament, 1);
}

TEST_F(ServerWithClan, AFullClanRefusesNewcomersAndItsLongestAnswersStillFit) {
    // The character takes 3 bytes in UTF-8, so 2666 of them make 7998 bytes, close to the longest
    // frame of 8192.
    const QString wide(8000 / 3, u'\u4E2D');
    // INT_MIN takes five bytes in MessagePack, the most for a 32-bit integer, and 20 wide
    // characters take 60. A record of 50 members, nearly all of them like this, must still fit one
    // answer.
    while (world.Members(clan).size() < 50)
        world.JoinClan(world.AddPlayer({wide.left(20), "", INT_MIN, INT_MIN, INT_MIN}), clan);
    EXPECT_EQ(outsider.Ask(MT_JOIN_CLAN, clan).ReadInt(), -1);
    leader.Ask(CPacket(MT_RENAME_CLAN_DESCRIPTION).WriteInt(clan).WriteText(wide));
    CPacket record = outsider.Ask(MT_GET_CLAN_BY_ID2, clan);
    EXPECT_EQ(MessagePack::Read<GetClanByIdResponseData>(record).listMember.size(), 50u);

    for (int i = 0; i < 20; ++i)
        leader.Ask(CPacket(MT_SEND_NEW_CHAT_CLANGROUP).WriteText(QString::number(i) + wide));
    const auto history = member.AskList<ClanChat>(MT_GET_ALL_CHAT_CLANGROUP2, clan);
    // Two whole texts would already exceed a frame, so more than one entry means that they come
    // back shortened, and fewer than 20 that older ones are left out. The newest stays, at the
    // end.
    ASSERT_THAT(history.size(), testing::AllOf(testing::Gt(1u), testing::Lt(20u)));
    EXPECT_TRUE(history.back().Message.startsWith("19"));

    for (int i = 0; i < 20; ++i)
        world.SendMail(member.Id(), {"Long", wide.left(500)});
    EXPECT_THAT(member.Ask(MT_GET_ALL_MAIL).ReadInt(), testing::AllOf(testing::Gt(3), testing::Lt(23)));
}

TEST_F(Server, CountsEachNumberedWinOnceAndEveryUnnumberedOne) {
    Visitor player = Register();
    const auto report = [&](int number) {
        CPacket answer = player.Ask(WinReport().WriteInt(number).WriteLong(0));
        EXPECT_EQ(answer.ReadInt(), 1);
        EXPECT_EQ(answer.ReadInt(), number);
        return world.db.Int("SELECT stars FROM players WHERE id = ?", {player.Id()});
    };
    // Number sent, then the stars it leaves.
    const std::vector<std::pair<int, int>> reports{{1, 10}, {1, 0},  {2, 10}, {1, 0},
                                                   {0, 10}, {0, 10}, {3, 10}};
    int stars = 0;
    // Number 1 is refused again even after 2, so the server remembers more than the last number. 0
    // stands for no number and counts each time. The gains add up to 50 stars.
    for (const auto& [number, gain] : reports) {
        stars += gain;
        EXPECT_EQ(report(number), stars) << "after number " << number;
    }
}

TEST_F(Server, CountsEachIdentityOnceAndNamesItInTheAnswer) {
    Visitor player = Register();
    const auto report = [&](std::int64_t identity) {
        CPacket request(MT_USER_COMPLETE_LEVEL);
        // Fifteen integers take the place of the twelve fields, the number (0 here) and the 8-byte
        // long, so the identity lands right behind them.
        for (int field = 0; field < 15; ++field)
            request.WriteInt(0);
        CPacket answer = player.Ask(request.WriteLong(identity));
        EXPECT_EQ(answer.ReadInt(), 1);
        EXPECT_EQ(answer.ReadInt(), 0);
        EXPECT_EQ(answer.ReadLong(), identity);
        return world.db.Int("SELECT stars FROM players WHERE id = ?", {player.Id()});
    };
    // Identity sent, then the stars it leaves.
    const std::vector<std::pair<std::int64_t, int>> reports{
        {5, 10}, {5, 10}, {0x7fffffffffffffff, 20}, {5, 20}, {6, 30}, {0x7fffffffffffffff, 30}, {0, 40}};
    // Identity 5 is still known after the largest signed 64-bit value, and 6 still counts after
    // it, so identities are not compared by size. 0 stands for none.
    for (const auto& [identity, stars] : reports)
        EXPECT_EQ(report(identity), stars) << "after identity " << identity;
}

TEST_F(Server, TournamentRewardsAndMailsPayOnce) {
    Visitor player = Register();
    const int season = world.ThisWeek().number;
    const auto claim = [&](int reward) {
        return player.Ask(CPacket(MT_GET_REWARD_IN_TOURNAMENT).WriteInt(reward).WriteInt(season)).ReadInt();
    };
    player.Ask(MT_UPDATE_SCORE_TOURNAMENT, 150);
    // Braces evaluate in order, so the first claim pays and its repeat does not. Reward 4 is
    // refused while the season runs, and paid once after the week has passed.
    EXPECT_THAT((std::array{claim(1), claim(1), claim(2), claim(4), claim(0)}), ElementsAre(1, 0, 0, 0, 0));

    Pass(days{7});
    EXPECT_THAT(player.Collect(), ElementsAre(5004, 5009));
    EXPECT_EQ(player.latest.at(5009).ReadIntAt(4), 1);
    EXPECT_THAT((std::array{claim(4), claim(4)}), ElementsAre(1, 0));

    world.SendMail(player.Id(), {.rewards = "0-5-0"});
    // The id is read now because max(id) changes with the next mail, and the registration below
    // brings mails of its own. Another player's claim is answered with 9002 but without the 8005
    // that the owner gets once.
    const CPacket claimMail =
        CPacket(MT_CLAIM_REWARD_MAIL).WriteInt(world.db.Int("SELECT max(id) FROM mails"));
    EXPECT_THAT(Register().Send(claimMail), ElementsAre(9002));
    EXPECT_THAT(player.Send(claimMail), ElementsAre(9002, 8005));
    EXPECT_THAT(player.Send(claimMail), ElementsAre(9002));
}

TEST_F(Server, AnnouncesEveryUnpaidSeasonAtLogin) {
    Visitor player = Register();
    const CPacket login = LoginAs(player.Name(), player.latest.at(MT_AUTO_REGISTER).ReadStringAt(14, 10));
    const int first = world.ThisWeek().number;
    for (int i = 0; i < 2; ++i) {
        player.Ask(MT_UPDATE_SCORE_TOURNAMENT, 10);
        Pass(days{7});
    }
    // A login announces one unpaid season, the latest first. Claiming it makes the next login
    // announce the one before, and with both paid there is no 5009.
    for (const int season : {first + 1, first}) {
        Visitor again{server};
        ASSERT_THAT(again.Send(login), ElementsAre(50, 5004, 5009));
        EXPECT_EQ(again.latest.at(5009).ReadInt(), season);
        EXPECT_EQ(again.Ask(CPacket(MT_GET_REWARD_IN_TOURNAMENT).WriteInt(4).WriteInt(season)).ReadInt(), 1);
    }
    EXPECT_THAT(Visitor{server}.Send(login), ElementsAre(50, 5004));
}

TEST_F(SeededServer, FillsEveryScreenOfALonePlayer) {
    Visitor player = Register();
    const int clan = player.AskList<ClanBasicInfoData>(MT_GET_ALL_CLAN).at(0).clanId;
    player.Ask(MT_JOIN_CLAN, clan);
    EXPECT_GT(player.AskList<ClanInfo>(MT_GET_LIST_TOP_CLAN).size(), 3u);
    EXPECT_GT(player.AskList<UserRankData>(MT_GET_RANK_TOURNAMENT).size(), 20u);
    EXPECT_EQ(player.AskList<UserRankData>(MT_HISTORY_TOURNAMENT2).at(0).Rank, 1);
    CPacket board = player.Ask(CPacket(MT_GET_RANK_SCORE).WriteString("All", 3));
    EXPECT_EQ(board.ReadInt(), 1);
    const auto everyone = MessagePack::ReadList<UserRankData>(board);
    EXPECT_EQ(everyone.back().UserId, player.Name());
    EXPECT_EQ(player.Ask(CPacket(MT_GET_INFO_PROFILE_USER).WriteText16(everyone[0].UserId)).ReadInt(), 1);

    player.Ask(MT_REQUEST_CALL_HELP_CLANGROUP);
    // These are 120 separate ticks, because one leap of two minutes would give the invented mates
    // a single Tick to answer in.
    for (int second = 0; second < 120; ++second)
        Pass(1s);
    EXPECT_EQ(player.AskList<ClanUserHelp>(MT_USER_REQUEST_GET_HELP_CLANGROUP, clan).size(), 5u);
    const auto chat = player.AskList<ClanChat>(MT_GET_ALL_CHAT_CLANGROUP2, clan);
    EXPECT_EQ(std::ranges::count_if(chat, &ClanChat::CheckCanCallHelp), 1);
}

} // namespace
} // namespace brivane
