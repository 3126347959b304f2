#include "server/GameServer.h"

#include "net/protocol/FrameCutter.h"
#include "net/records/JsonPayload.h"
#include "net/records/MessagePack.h"
#include "net/records/PlayerRecords.h"
#include "support/GameTest.h"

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
        EXPECT_THAT(Send(request), testing::Contains(request.Id()));
        return latest.at(request.Id());
    }
    CPacket Ask(MessageId id, int argument = 0) { return Ask(CPacket(id).WriteInt(argument)); }

    template <class Record>
    std::vector<Record> AskList(MessageId id, int argument = 0) {
        CPacket answer = Ask(id, argument);
        return MessagePack::ReadList<Record>(answer);
    }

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

    int Id() const { return session->player; }
    QString Name() const { return QString::number(Id()); }

    GameServer& server;
    std::shared_ptr<Session> session = server.OpenSession();
    std::map<int, CPacket> latest;
};

class Server : public testing::Test {
protected:
    explicit Server(Population population = Population::Empty) : server(":memory:", clock, population) {}

    Visitor Register(int clan = 0) {
        Visitor visitor{server};
        EXPECT_THAT(visitor.Send(CPacket(MT_AUTO_REGISTER)), ElementsAre(38, 50, 5004));
        world.JoinClan(visitor.Id(), clan);
        return visitor;
    }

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
    Visitor leader = Register();
    int clan = world.AddClan(leader.Id(), {.name = "Jam"});
    Visitor member = Register(clan);
    Visitor outsider = Register();
};

class SeededServer : public Server {
protected:
    SeededServer() : Server(Population::Invented) {}
};

CPacket LoginAs(const QString& name, const QString& password) {
    return CPacket(MT_LOGIN).WriteString(name, 10).WriteString(password, 50);
}

TEST_F(Server, ServesOnlyHeartbeatsUntilTheRightPasswordIsGiven) {
    Visitor owner = Register();
    const QString password = owner.latest.at(MT_AUTO_REGISTER).ReadStringAt(14, 10);
    const QString invented = QString::number(world.AddPlayer({.name = "No password"}));

    for (const CPacket& login :
         {LoginAs(owner.Name(), "guess"), LoginAs("999", password), LoginAs(invented, "")}) {
        Visitor stranger{server};
        EXPECT_THAT(stranger.Send(CPacket(MT_GET_ALL_MAIL)), IsEmpty());
        EXPECT_THAT(stranger.Send(CPacket(MT_HEART_BEAT)), ElementsAre(231));
        EXPECT_THAT(stranger.Send(login), ElementsAre(50));
        EXPECT_EQ(stranger.latest.at(50).ReadInt(), 2);
        EXPECT_TRUE(stranger.session->isEnding);
    }
    EXPECT_THAT(Visitor{server}.Send(LoginAs(owner.Name(), password)), ElementsAre(50, 5004));
}

TEST_F(Server, DropsAnUnreadableRequestAndGoesOn) {
    Visitor player = Register();
    EXPECT_THAT(player.Send(CPacket(MT_CREAT_CLAN).WriteLong(0).WriteText("Jam").WriteInt(-1)), IsEmpty());
    EXPECT_EQ(player.Ask(MT_CHECK_USER_CLAN).ReadInt(), 0);
    EXPECT_EQ(player.Ask(CPacket(MT_CREAT_CLAN).WriteLong(0).WriteText("'); DROP TABLE clans; --")).ReadInt(),
              1);
    EXPECT_EQ(player.AskList<ClanBasicInfoData>(MT_GET_ALL_CLAN).at(0).clanName, "'); DROP TABLE clans; --");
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
        return std::array{answer.ReadIntAt(4), answer.ReadInt()};
    };

    world.AddClanPoints(leader.Id(), 190);
    member.Ask(MT_USER_COMPLETE_LEVEL);
    EXPECT_EQ(info().ClanSeasonId, 0);
    EXPECT_EQ(claimMilestones(), "[0,1]");
    EXPECT_EQ(member.latest.at(7026).ReadStringAt(8, 5), "1|1|0");
    EXPECT_EQ(claimMilestones(), "[]");
    EXPECT_THAT(claimPlaces(), ElementsAre(0, 0));
    Pass(days{5});
    EXPECT_THAT(claimPlaces(), ElementsAre(2, 0));
    EXPECT_THAT(claimPlaces(), ElementsAre(0, 0));

    Pass(days{2});
    world.AddClan(outsider.Id(), {.name = "Rivals"});
    world.AddClanPoints(outsider.Id(), 500);
    world.AddClanPoints(leader.Id(), 100);
    member.Ask(MT_USER_COMPLETE_LEVEL);
    EXPECT_GT(info().ClanSeasonId, 0);
    EXPECT_EQ(claimMilestones(), "[0]");
    Pass(days{5});
    EXPECT_THAT(claimPlaces(), ElementsAre(0, 2));
    EXPECT_EQ(info().ClaimRewardRankClanTournament, 1);
}

TEST_F(ServerWithClan, AFullClanRefusesNewcomersAndItsLongestAnswersStillFit) {
    const QString wide(8000 / 3, u'\u4E2D');
    while (world.Members(clan).size() < 50)
        world.JoinClan(world.AddPlayer({wide.left(20), "", INT_MIN, INT_MIN, INT_MIN}), clan);
    EXPECT_EQ(outsider.Ask(MT_JOIN_CLAN, clan).ReadInt(), -1);
    leader.Ask(CPacket(MT_RENAME_CLAN_DESCRIPTION).WriteInt(clan).WriteText(wide));
    CPacket record = outsider.Ask(MT_GET_CLAN_BY_ID2, clan);
    EXPECT_EQ(MessagePack::Read<GetClanByIdResponseData>(record).listMember.size(), 50u);

    for (int i = 0; i < 20; ++i)
        leader.Ask(CPacket(MT_SEND_NEW_CHAT_CLANGROUP).WriteText(QString::number(i) + wide));
    const auto history = member.AskList<ClanChat>(MT_GET_ALL_CHAT_CLANGROUP2, clan);
    ASSERT_THAT(history.size(), testing::AllOf(testing::Gt(1u), testing::Lt(20u)));
    EXPECT_TRUE(history.back().Message.startsWith("19"));

    for (int i = 0; i < 20; ++i)
        world.SendMail(member.Id(), {"Long", wide.left(500)});
    EXPECT_THAT(member.Ask(MT_GET_ALL_MAIL).ReadInt(), testing::AllOf(testing::Gt(3), testing::Lt(23)));
}

TEST_F(Server, CountsEachNumberedWinOnceAndEveryUnnumberedOne) {
    Visitor player = Register();
    const auto report = [&](int number) {
        CPacket request(MT_USER_COMPLETE_LEVEL);
        for (int field = 0; field < 12; ++field)
            request.WriteInt(0);
        CPacket answer = player.Ask(request.WriteInt(number));
        EXPECT_EQ(answer.ReadInt(), 1);
        EXPECT_EQ(answer.ReadInt(), number);
        return world.db.Int("SELECT stars FROM players WHERE id = ?", {player.Id()});
    };
    // Number sent, then the stars it leaves.
    const std::vector<std::pair<int, int>> reports{{1, 10}, {1, 0},  {2, 10}, {1, 0},
                                                   {0, 10}, {0, 10}, {3, 10}};
    int stars = 0;
    for (const auto& [number, gain] : reports) {
        stars += gain;
        EXPECT_EQ(report(number), stars) << "after number " << number;
    }
}

TEST_F(Server, CountsEachIdentityOnceAndNamesItInTheAnswer) {
    Visitor player = Register();
    const auto report = [&](std::int64_t identity) {
        CPacket request(MT_USER_COMPLETE_LEVEL);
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
    EXPECT_THAT((std::array{claim(1), claim(1), claim(2), claim(4), claim(0)}), ElementsAre(1, 0, 0, 0, 0));

    Pass(days{7});
    EXPECT_THAT(player.Collect(), ElementsAre(5004, 5009));
    EXPECT_EQ(player.latest.at(5009).ReadIntAt(4), 1);
    EXPECT_THAT((std::array{claim(4), claim(4)}), ElementsAre(1, 0));

    world.SendMail(player.Id(), {.rewards = "0-5-0"});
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
    for (int second = 0; second < 120; ++second)
        Pass(1s);
    EXPECT_EQ(player.AskList<ClanUserHelp>(MT_USER_REQUEST_GET_HELP_CLANGROUP, clan).size(), 5u);
    const auto chat = player.AskList<ClanChat>(MT_GET_ALL_CHAT_CLANGROUP2, clan);
    EXPECT_EQ(std::ranges::count_if(chat, &ClanChat::CheckCanCallHelp), 1);
}

} // namespace
} // namespace brivane
