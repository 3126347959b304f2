/*
 * Checks the client's wire format in both directions without a game above it. For requests, a test
 * calls a method of the packet handler and compares what a scripted peer reads from a real local
 * socket. For answers, it hands a body to OnReceive() and looks at the signals raised, the user
 * data and the resources. Bodies are written as hex groups, quoted text and _n for n zero bytes,
 * which Bytes() turns into raw bytes. A frame starts with its whole length and its message id,
 * each a little-endian int of 4 bytes.
 */
#include "ScriptedPeer.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "framework/FrameworkModule.h"
#include "framework/profile/TargetUserInfo.h"
#include "net/NetModule.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

#include <QCoreApplication>

namespace brivane {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

// The same instant appears below in two binary forms: as Unix seconds in a MessagePack timestamp,
// 0x695e2ea0 = 1767780000, and as 8 bytes of 100-nanosecond ticks since year 1 with bit 62 set.
constexpr UtcTime kTenOClock = sys_days{2026y / 1 / 7} + 10h;

/// The client with nothing above it, against bytes worked out by hand rather than by our own server.
class Messages : public testing::Test {
protected:
    // The profile is set before the link opens because several requests carry it. StartSocket()
    // doesn't wait for the connection, so the peer accepts it and the client is then polled until
    // it has noticed.
    Messages() {
        user.SetUserName("Ann");
        user.SetAvatarId(3);
        user.SetBorderId(4);
        net.socket.SetEndpoint("127.0.0.1", peer.Port());
        net.socket.StartSocket(ConnectType::CT_NONE);
        peer.Accept();
        EXPECT_TRUE(Eventually([this] { return net.socket.IsConnected(); }));
    }
    // Runs before any member is destroyed, so no scheduled work is left to touch the services as
    // they go.
    ~Messages() override { scheduler.StopAll(); }

    // Skips the socket and calls the handler directly. Ids are decimal here but little-endian hex
    // in sent frames: 38 is the answer to a request written as 26000000.
    void Receive(int id, const QString& body) { packets.OnReceive(CPacket(id, Bytes(body))); }
    /// `head`, then `payload` behind its byte count.
    void Receive(int id, const QString& head, const QString& payload) {
        packets.OnReceive(CPacket(id, Bytes(head)).WriteCounted(Bytes(payload)));
    }

    /// Everything sent since the last look.
    void ExpectSent(const QString& frames) {
        // The socket's running total less the total at the last look is what there is to read: 57
        // bytes before and 249 now leave 192. A test that takes bytes with peer.Read() itself
        // leaves `seen_` behind and can't use this afterwards. An empty expectation asserts that
        // nothing was sent.
        const std::size_t total = net.socket.GetStatus().bytesSent;
        const std::string sent = peer.Read(total - std::exchange(seen_, total));
        EXPECT_EQ(QByteArray::fromStdString(sent).toHex().toStdString(),
                  QByteArray::fromStdString(Bytes(frames)).toHex().toStdString());
    }

    /// The arguments of each time that the signal is raised.
    template <class... Args>
    auto& Record(Signal<Args...>& signal) {
        // The listener shares ownership of the list, so the returned reference holds for as long
        // as `scope` listens. Arguments are stored as copies, since a signal's references may not
        // outlive the call.
        const auto calls = std::make_shared<std::vector<std::tuple<std::decay_t<Args>...>>>();
        scope.Listen(signal, [calls](Args... args) { calls->emplace_back(args...); });
        return *calls;
    }

    template <class Calls>
    static const auto& Only(const Calls& calls) {
        // This check doesn't end the test, but at(0) throws if there was no call at all. Only the
        // first argument of the call is returned.
        EXPECT_EQ(calls.size(), 1u);
        return std::get<0>(calls.at(0));
    }

    // Members are built in this order, and later ones take earlier ones by reference: the platform
    // needs the scheduler, the framework needs the platform, and the net module needs the
    // framework's services. `scope` comes after them, so its listeners end before the signals they
    // listen to.
    LogCapture log;
    QTemporaryDir folder;
    Scheduler scheduler;
    ManualWallClock clock;
    Random random{1};
    Random decorationRandom{random.Fork()};
    Platform platform{scheduler, folder.path(), false};
    FrameworkModule framework{scheduler, clock, random, decorationRandom, platform, false};
    Random identities{2};
    NetModule net{framework.services, identities};
    CPacketHandler& packets = net.packets;
    UserController& user = framework.user;
    ScriptedPeer peer;
    Scope scope{scheduler};

private:
    std::size_t seen_ = 0;
};

TEST_F(Messages, EveryRequestHasItsExactBytes) {
    user.SetFirstTryWin(7);
    user.SetCountTop1Tournament(2);
    user.SetCurrentScore(9);
    user.SetCurrentLevel(1000);
    user.SetCountryCode("VN");
    // SetCoinQuantity() adds its argument to the quantity, so the difference is passed to arrive
    // at 300, which is 2c010000 on the wire.
    framework.resources.SetCoinQuantity(300 - framework.resources.GetCoinQuantity());
    platform.store.SetFlag("SEASON_PASS_PURCHASED", true);
    // The 44 bytes shared by the profile update and the level report. The values set above differ
    // from one another, so that two swapped fields would show.
    const QString profile = "07000000 _8 02000000 09000000 2c010000 03000000 04000000 e8030000 _4 01000000";

// The trace names the call in a failure, and the braces end it with the call. Reading the bytes
// after each request keeps one request's excess from being taken for the next one's start.
#define EXPECT_REQUEST(call, frames)                                                                         \
    {                                                                                                        \
        SCOPED_TRACE(#call);                                                                                 \
        packets.call;                                                                                        \
        ExpectSent(frames);                                                                                  \
    }
    // Text fields have a fixed width here. 0x39 = 57 bytes: 8 of header, 10 empty, 20 for the
    // name, 3 for the country and four ints.
    EXPECT_REQUEST(RequestAutoRegister(),
                   "39000000 26000000 _10 'Ann' _17 'VN' _1 09000000 e8030000 03000000 04000000");
    // 0xc0 = 192 bytes: 8 of header, then fields of 10, 50, 10, 4, 10, 50 and 50.
    EXPECT_REQUEST(
        RequestLogin("id7", "pw"),
        "c0000000 64000000 'id7' _7 'pw' _48 'Android' _3 01000000 '4.9.0' _5 '0' _49 'iPhone' _44");
    EXPECT_REQUEST(RequestReplaceAvatar(1, 2), "10000000 6f000000 01000000 02000000");
    EXPECT_REQUEST(RequestUpdateProfile(), "34000000 18010000 " + profile);
    // The name takes 21 bytes in UTF-8 but its field has 20, so only the first byte of the
    // accented letter, c3, goes out.
    EXPECT_REQUEST(RequestRename("1234567890123456789é"), "1c000000 1f010000 '1234567890123456789' c3");
    // The count is of characters, and as many bytes follow it: 2 here, though the text has 3 bytes
    // in UTF-8.
    EXPECT_REQUEST(RequestGetInfoProfileUser("aé"), "0e000000 36010000 02000000 'a' c3");
    EXPECT_REQUEST(RequestLinkAccount(2, "t"), "3e000000 be0b0000 02000000 't' _49");
    // The same request again, with no answer in between, sends nothing.
    EXPECT_REQUEST(RequestLinkAccount(2, "t"), "");
    EXPECT_REQUEST(RequestRecountry("DE"), "0b000000 88130000 'DE' _1");
    EXPECT_REQUEST(RequestGetRankScore("All"), "0b000000 89130000 'All'");
    EXPECT_REQUEST(RequestUpdateScore(1, 2), "10000000 8b130000 01000000 02000000");
    EXPECT_REQUEST(RequestUpdateScoreTournament(-2), "0c000000 8d130000 feffffff");
    EXPECT_REQUEST(RequestGetRewardTournament(4, 9), "10000000 8e130000 04000000 09000000");
    EXPECT_REQUEST(RequestGetRankTournament(), "08000000 8f130000");
    EXPECT_REQUEST(RequestGetHistoryTournament(), "08000000 96130000");
    EXPECT_REQUEST(RequestSetUserData(1, 2, 3, 4, 5),
                   "1c000000 70170000 01000000 02000000 03000000 04000000 05000000");
    // A peer that knows only the profile and the mode reads no further.
    EXPECT_REQUEST(RequestUserCompleteLevel(6),
                   "4c000000 71170000 " + profile + " 06000000 00000000 00000000 00000000 00000000 00000000");
    // The arguments are not in wire order: after the mode come 9 and 3, then a zero int, and the
    // 64-bit identity last, lowest byte first.
    EXPECT_REQUEST(RequestUserCompleteLevel(6, 0x0102030405060708, 9, 3),
                   "4c000000 71170000 " + profile + " 06000000 09000000 03000000 00000000 08070605 04030201");
    // Clan texts are counted in bytes: one accented letter gives a count of 2 and c3a9. The empty
    // description is a count of 0 alone.
    EXPECT_REQUEST(RequestCreateClan("é", 1, "", 2),
                   "1a000000 581b0000 01000000 02000000 02000000 c3a9 00000000");
    EXPECT_REQUEST(RequestJoinClan(5), "0c000000 5a1b0000 05000000");
    EXPECT_REQUEST(RequestLeaveClan(), "08000000 5c1b0000");
    // The leader and kick requests count characters again, so one accented letter gives a count of
    // 1 and c3 alone.
    EXPECT_REQUEST(RequestChangeLeader("é"), "0d000000 5e1b0000 01000000 c3");
    EXPECT_REQUEST(RequestKickPLayer("é"), "0d000000 601b0000 01000000 c3");
    EXPECT_REQUEST(RequestSendNewChatClanGroup("é"), "0e000000 641b0000 02000000 c3a9");
    EXPECT_REQUEST(RequestCallHelpClan(), "08000000 651b0000");
    EXPECT_REQUEST(RequestSendHelpClan(5, 6), "10000000 661b0000 05000000 06000000");
    EXPECT_REQUEST(RequestUserTakeHelpClan(5, 6), "10000000 671b0000 05000000 06000000");
    EXPECT_REQUEST(RequestSearchClanByNameClan("é"), "0e000000 6b1b0000 02000000 c3a9");
    EXPECT_REQUEST(RequestClanLeaderBoard(), "08000000 6d1b0000");
    EXPECT_REQUEST(RequestClanInternal(0), "0c000000 711b0000 00000000");
    // A negative clan id stands for no clan, so there is nothing to ask.
    EXPECT_REQUEST(RequestClanInternal(-1), "");
    EXPECT_REQUEST(RequestClaimRewardMilestoneClanTournament(5), "0c000000 731b0000 05000000");
    EXPECT_REQUEST(RequestClanInfoWithID(5), "0c000000 781b0000 05000000");
    EXPECT_REQUEST(RequestClanReDescription(5, "é"), "12000000 791b0000 05000000 02000000 c3a9");
    EXPECT_REQUEST(RequestListClanTournament(5), "0c000000 801b0000 05000000");
    EXPECT_REQUEST(RequestGetRewardTopClanTournament(5), "0c000000 811b0000 05000000");
    EXPECT_REQUEST(RequestCurrentCollection(), "08000000 421f0000");
    EXPECT_REQUEST(RequestGetAllMail(), "08000000 28230000");
    EXPECT_REQUEST(RequestClaimRewardMail(5), "0c000000 2a230000 05000000");
    EXPECT_REQUEST(RequestUpdateCollectionTitle(5), "0c000000 f82a0000 05000000");
    EXPECT_REQUEST(RequestUpdateBattlePass(true), "0c000000 f92a0000 01000000");
    // The 12 bytes are MessagePack: 93 opens an array of three, a4 a text of four bytes, 05 is
    // itself, and ca leads the 4-byte float 100.
    EXPECT_REQUEST(RequestTest(), "18000000 204e0000 0c000000 93 a4'Hero' 05 ca42c80000");
#undef EXPECT_REQUEST
}

TEST_F(Messages, RegistrationSavesTheAccountAndLogsInWithItButOnlyALoginResultLogsIn) {
    Receive(38, "01000000 'user123456' 'secret7890' 'Ann' _17");
    EXPECT_EQ(user.UserId(), "user123456");
    EXPECT_EQ(user.UserPassWord(), "secret7890");
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_FALSE(user.IsLogined);
    // Registration alone sends two frames in this order: the profile in 44 + 8 = 52 bytes, then
    // the login in 192. Only 68 of these are compared: the header, the id and the first 50 bytes
    // that follow it, where the password stands.
    EXPECT_EQ(peer.Read(52).substr(0, 8), Bytes("34000000 18010000"));
    EXPECT_EQ(peer.Read(192).substr(0, 68), Bytes("c0000000 64000000 'user123456' 'secret7890' _40"));

    Receive(50, "01000000 'user123456' 'Bob' _17 05000000 'VN' _1 06000000 03000000 09000000 _12 ffffffff");
    EXPECT_TRUE(log.Contains("Bob -- user123456 -- 5 -- VN -- 6 -- 3 -- 9"));
    // The server says Bob, but the device keeps Ann and sends its own name, then its avatar 3 and
    // border 4: frames of 28 and 16 bytes.
    EXPECT_EQ(peer.Read(44), Bytes("1c000000 1f010000 'Ann' _17  10000000 6f000000 03000000 04000000"));
    EXPECT_TRUE(user.IsLogined);

    // A refusal logs out and closes the link but keeps the account, so a later attempt can use it
    // again.
    Receive(50, "03000000");
    EXPECT_FALSE(user.IsLogined);
    EXPECT_FALSE(net.socket.IsConnected());
    EXPECT_TRUE(user.HaveAccount());
}

TEST_F(Messages, AnAnswerToAWonLevelConfirmsTheWinItNamesOrElseTheOldestInFlight) {
    // The handler tells what an answer names; which reports are on the link the win reports know.
    ReportsOnLink onLink;
    std::vector<std::tuple<std::int64_t>> confirmed;
    scope.Listen(packets.account.LevelReported, [&](std::int64_t named) {
        // Answered() gives 0 when no win is confirmed, either because nothing is in flight or
        // because the report was the panel's.
        if (const std::int64_t identity = onLink.Answered(named))
            confirmed.emplace_back(identity);
    });
    for (const std::int64_t identity : {11, 0, 22, 33}) // 0: the test panel's, which names no win.
        onLink.Written(identity);
    // 0x21 = 33 is named, so it is confirmed ahead of older ones. The four answers that name
    // nothing take the oldest each time: 11, then 0 which confirms no win, then 22, and the last
    // finds nothing left.
    Receive(6001, "01000000 00000000 21000000 00000000");
    Receive(6001, "01000000");
    Receive(6001, "01000000");
    Receive(6001, "01000000");
    Receive(6001, "01000000");
    using Calls = std::vector<std::tuple<std::int64_t>>;
    EXPECT_EQ(confirmed, (Calls{{33}, {11}, {22}}));

    // A lost link takes what was in flight on it.
    onLink.Written(44);
    // After this, an answer must not be matched to a report from the earlier link, so the list of
    // confirmed wins stays at three.
    onLink.Forget();
    Receive(6001, "01000000");
    EXPECT_EQ(confirmed.size(), 3u);
}

TEST_F(Messages, OnlyALoginAnswerThatSaysSoTellsThatWinsCountOnce) {
    const QString login = "01000000 'user123456' 'Bob' _17 05000000 'VN' _1 06000000 03000000 09000000 _12 ";
    const auto& told = Record(packets.account.WinCountingTold);
    // The season comes first: ffffffff is none, and any other value here has 24 bytes behind it
    // that must be passed before the flag can be found. An answer that ends without the flag tells
    // false.
    for (const auto& [tail, countsOnce] : {std::pair{"ffffffff", false},
                                           {"ffffffff 01000000", true},
                                           {"01000000 _24", false},
                                           {"01000000 _24 01000000", true}}) {
        Receive(50, login + tail);
        ASSERT_FALSE(told.empty()) << tail;
        EXPECT_EQ(std::get<0>(told.back()), countsOnce) << tail;
    }
}

TEST_F(Messages, ClanAnswersChargeRefuseAndAskFurther) {
    const auto& noClan = Record(packets.clan.NoClanFound);
    // A clan id brings four further requests, three of which name clan 5. An id of 0 means no
    // clan: a single request goes out and NoClanFound is raised.
    Receive(7007, "05000000");
    ExpectSent("08000000 5d1b0000  0c000000 761b0000 05000000  0c000000 681b0000 05000000  0c000000 751b0000 "
               "05000000");
    Receive(7007, "00000000");
    ExpectSent("08000000 591b0000");
    EXPECT_EQ(noClan.size(), 1u);

    framework.resources.SetCoinQuantity(500 - framework.resources.GetCoinQuantity());
    Receive(7000, "ffffffff");
    EXPECT_EQ(framework.message.Text(), "Request failed");
    Receive(7002, "ffffffff");
    EXPECT_EQ(framework.message.Text(), "Clan is full");
    // Only the accepted creation costs coins: the refusals before it left all 500, and 500 - 300 =
    // 200.
    Receive(7000, "00000000");
    ExpectSent("08000000 5f1b0000");
    EXPECT_EQ(framework.resources.GetCoinQuantity(), 200);

    const auto& taken = Record(packets.clan.HelpTaken);
    const int hearts = framework.resources.GetResourceQuantity(ResourceType::HEART);
    Receive(7015, "01000000 08000000");
    // A refused help gives no heart but still raises the signal, so 9 is heard as well as 8 and
    // hearts go up by just one.
    Receive(7015, "ffffffff 09000000");
    EXPECT_EQ(framework.resources.GetResourceQuantity(ResourceType::HEART), hearts + 1);
    EXPECT_THAT(taken, ElementsAre(std::tuple(8), std::tuple(9)));
}

TEST_F(Messages, ClanRecordsAreReadInWireOrder) {
    const auto& chats = Record(packets.clan.ChatReceived);
    // 9b is a MessagePack array of 11 fields. d6ff leads the timestamp, and 91 92 is a record
    // whose one field is a list of two names. Distinct values make a swapped pair of fields
    // visible.
    Receive(7012, "", "9b 01 02 a2'hi' a2'id' a4'Name' 03 04 d6ff695e2ea0 91 92 a1'a' a1'b' 05 06");
    const ClanChat& chat = Only(chats);
    EXPECT_EQ(std::tie(chat.Id, chat.ClanId, chat.Message, chat.UserName, chat.RealName, chat.AvatarId,
                       chat.BorderId, chat.BattlePass, chat.RewardClanTournament),
              std::tuple(1, 2, "hi", "id", "Name", 3, 4, 5, 6));
    EXPECT_EQ(chat.CreateTime, kTenOClock);
    EXPECT_THAT(chat.CallHelp.value().listUserHelp, ElementsAre("a", "b"));

    const auto& infos = Record(packets.clan.ClanInfoReceived);
    // A pair: the clan as an array of 13 fields, then a list of one member with 9. The clan's
    // twelfth field, 8, is read past and not compared, so StarPoint is 9.
    Receive(7032, "",
            "92 9d 01 a1'N' 02 a1'L' 03 04 d6ff695e2ea0 a1'D' 05 06 07 08 09  91 99 a1'u' a1'r' 01 02 03 04 "
            "05 06 07");
    const ClanInfoResponseData& clan = Only(infos).clanInfo.value();
    EXPECT_EQ(std::tie(clan.ClanId, clan.ClanName, clan.TotalStar, clan.ClanLeader, clan.MemberCount,
                       clan.ClanLogo, clan.ClanDescription, clan.RequiredLevel, clan.ClanRaceScore,
                       clan.ClanLevel, clan.StarPoint),
              std::tuple(1, "N", 2, "L", 3, 4, "D", 5, 6, 7, 9));
    const auto fieldsOf = [](const ClanUserInfo& m) {
        return std::tie(m.UserName, m.RealName, m.GameLevel, m.AvatarId, m.BorderId, m.BattlePass,
                        m.CollectionTitle, m.RewardClanTournament, m.ClanUserRaceScore);
    };
    EXPECT_EQ(fieldsOf(Only(infos).listMember.at(0)), std::tuple("u", "r", 1, 2, 3, 4, 5, 6, 7));

    const auto& standings = Record(packets.clan.InternalDataReceived);
    // This message isn't MessagePack: it has plain ints and counted texts, and the member's fields
    // come in another order. 6 and 7 stand ahead of 4 and 5, and no game level is sent, which
    // leaves it 0.
    Receive(7025, "01000000 01000000 'N' 02000000 03000000 01000000  01000000 'u' 01000000 'r' "
                  "02000000 03000000 06000000 07000000 04000000 05000000");
    EXPECT_EQ(Only(standings).clanInfo.ClanRaceScore, 3);
    EXPECT_EQ(fieldsOf(Only(standings).listUser.at(0)), std::tuple("u", "r", 0, 2, 3, 4, 5, 6, 7));

    const auto& rivals = Record(packets.clan.TournamentClansReceived);
    Receive(7040, "01000000  01000000 01000000 'N' 02000000 03000000 04000000");
    const ClanInfo& rival = Only(rivals).at(0);
    EXPECT_EQ(std::tie(rival.ClanId, rival.ClanRaceScore, rival.MemberCount, rival.ClanLogo),
              std::tuple(1, 2, 3, 4));

    const auto& mine = Record(packets.clan.MyClanReceived);
    const auto& claims = Record(packets.clan.ClaimStatusReceived);
    const auto& places = Record(packets.clan.TopRewardGranted);
    const auto& calls = Record(packets.clan.HelpCalled);
    Receive(7005, "01000000 02000000 01000000 'N'");
    // The middle part is no number and becomes 0 rather than being left out, so the other statuses
    // keep their places. The signal gives the last int of the message first.
    Receive(7026, "07000000 05000000 '1|x|3' 08000000");
    Receive(7041, "01000000 02000000 03000000");
    Receive(7013, "", "'01/07/2026 10:00:00'");
    // A text that is no date gives kMinDate; the message is still delivered.
    Receive(7013, "", "'never'");
    EXPECT_THAT(mine, ElementsAre(std::tuple(1, "N", 2)));
    EXPECT_THAT(claims, ElementsAre(std::tuple(8, 7, std::vector{1, 0, 3})));
    EXPECT_THAT(places, ElementsAre(std::tuple(1, 2, 3)));
    EXPECT_THAT(calls, ElementsAre(std::tuple(clock.Now()), std::tuple(kMinDate)));
}

TEST_F(Messages, LeaderboardProfileAndMailRecordsAreReadInWireOrder) {
    // The id picks the player's own row from the ranking below.
    user.SetUserId("me");
    const auto& own = Record(packets.leaderboard.OwnRankReceived);
    // The second entry is the player's row of 14 fields: cd012c is 300 as a 16-bit number and ff
    // is -1.
    Receive(5007, "", "92 91 a1'x'  9e a2'me' a1'R' a2'VN' cd012c 02 03 04 05 06 ff a1'C' 07 08 09");
    const UserRankData& row = Only(own);
    EXPECT_EQ(std::tie(row.RealName, row.Country, row.Score, row.GameLevel, row.Rank, row.AvatarId,
                       row.BorderId, row.ClanLogo, row.ClanId, row.ClanName, row.IsBattlePass,
                       row.IsCollectionTitle, row.SeasonId),
              std::tuple("R", "VN", 300, 2, 3, 4, 5, 6, -1, "C", 7, 8, 9));

    const auto& history = Record(packets.leaderboard.HistoryReceived);
    const QString season = " 9e c0c0c0 _7 c0 _2 ";
    // Each row is 13 empty fields and then its season. They arrive as 3, 5, 4 and are handed on
    // with the latest season first.
    Receive(5014, "", "93" + season + "03" + season + "05" + season + "04");
    EXPECT_THAT(Only(history), ElementsAre(testing::Field(&UserRankData::SeasonId, 5), testing::_,
                                           testing::Field(&UserRankData::SeasonId, 3)));

    const auto& seasons = Record(packets.leaderboard.TournamentInfoReceived);
    // A refusal padded to the 48 bytes of a full answer. Only() below would fail if it raised the
    // signal as well. In the accepted answer, 0000000000005940 is the double 100, lowest byte
    // first.
    Receive(5004, "ffffffff _44");
    Receive(5004,
            "02000000 0000000000005940 01000000 02000000 03000000 04000000 05000000 01000000 _4 01000000 _4");
    EXPECT_EQ(Only(seasons).secondsRemaining, 100);
    EXPECT_THAT(Only(seasons).milestoneScores, ElementsAre(1, 2, 3));
    EXPECT_THAT(Only(seasons).rewardStatus, ElementsAre(1, 0, 1, 0));

    const auto& rewards = Record(packets.leaderboard.RewardGranted);
    Receive(5006, "00000000 01000000");
    Receive(5006, "01000000 04000000 09000000 02000000");
    EXPECT_THAT(rewards, ElementsAre(std::tuple(4, 2)));

    const QString date = " 00901e85d34dde48 ";
    const auto& profiles = Record(packets.account.ProfileReceived);
    // A leading 0 raises no signal, so the one recorded profile comes from the second answer.
    Receive(310, "00000000");
    Receive(310, "01000000 01000000 'R' 01000000 02000000 03000000 04000000 05000000 06000000 07000000" +
                     date + "08000000 09000000 0a000000 01000000 'C' 0b000000 0c000000 0d000000");
    const TargetUserInfo& p = Only(profiles);
    EXPECT_EQ(std::tie(p.realName, p.avaID, p.borderID, p.coin, p.countTop1, p.collectDone, p.areaDone,
                       p.firstTryWin, p.targetLevel, p.startotal, p.idclanAva, p.clanName,
                       p.totalDailyComplete, p.buyedBattlePass, p.CompleteTheCollection),
              std::tuple("R", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "C", 11, 12, 13));

    const auto& mailboxes = Record(packets.mail.MailsReceived);
    Receive(9000,
            "01000000  05000000 01000000" + date + "02000000 01000000's' 01000000'r' 01000000't' 01000000'c'",
            "'0-50-0|x|1-1-0'");
    const MailCls& mail = Only(mailboxes).at(0);
    EXPECT_EQ(std::tie(mail.id, mail.mailType, mail.claimedReward, mail.sender, mail.receiver, mail.title,
                       mail.content),
              std::tuple(5, EMailType::TradeCard, 2, "s", "r", "t", "c"));
    EXPECT_EQ(mail.createTime, kTenOClock);
    EXPECT_EQ(mail.mailRewards.size(), 1u);

    const int coins = framework.resources.GetCoinQuantity();
    // Rewards are parted by bars, and an unreadable part doesn't stop those after it: 0-50-0 adds
    // 50 coins and 200-30-0 makes hearts infinite for a time.
    Receive(8005, "", "'x|0-50-0|200-30-0'");
    EXPECT_EQ(framework.resources.GetCoinQuantity(), coins + 50);
    EXPECT_TRUE(framework.resources.IsResourceCurrentlyInfinite(ResourceType::HEART));
}

TEST_F(Messages, AnUnreadableAnswerIsDroppedButStillEndsTheWaitForIt) {
    const auto& mailboxes = Record(packets.mail.MailsReceived);
    const auto& seasons = Record(packets.leaderboard.TournamentInfoReceived);
    const auto& histories = Record(packets.clan.ChatHistoryReceived);
    int answered = 0;
    for (Signal<>* signal : {&packets.leaderboard.BoardAnswered, &packets.leaderboard.RankingAnswered,
                             &packets.leaderboard.HistoryAnswered, &packets.leaderboard.ClanBoardAnswered})
        scope.Listen(*signal, [&] { ++answered; });

    // Among these are a count of -1, a count of 1000 with nothing behind it, the highest 32-bit
    // count, a payload shorter than its stated length, a double that is not a number, and c1, a
    // byte that MessagePack never uses.
    for (const auto& [id, body] :
         std::initializer_list<std::pair<int, const char*>>{{9000, "ffffffff"},
                                                            {9000, "e8030000"},
                                                            {7040, "ffffff7f"},
                                                            {8005, "ffff0000 '0-50-0'"},
                                                            {5004, "01000000 000000000000f87f"},
                                                            {7029, "01000000 '{'"},
                                                            {5001, ""},
                                                            {5007, ""},
                                                            {5014, ""},
                                                            {7021, ""},
                                                            {7030, "03000000 92 90 c1"}}) {
        Receive(id, body);
        EXPECT_TRUE(log.TakeError(QString("Message %1 dropped").arg(id))) << id << ' ' << body;
    }
    EXPECT_TRUE(mailboxes.empty());
    EXPECT_TRUE(seasons.empty());
    // The history listener is the exception: it is called once, with an empty list. Four of the
    // empty bodies likewise raise an answered signal each, so a screen that waits for them doesn't
    // wait on.
    EXPECT_TRUE(Only(histories).empty());
    EXPECT_EQ(answered, 4);
    EXPECT_TRUE(net.socket.IsConnected());
}

TEST_F(Messages, AnAnswerCutShortIsDroppedBeforeAnythingChanges) {
    user.SetUserId("user123456");
    user.SetUserPassWord("secret7890");
    user.SetCountryCode("VN");
    framework.resources.SetCoinQuantity(500 - framework.resources.GetCoinQuantity());
    const int hearts = framework.resources.GetResourceQuantity(ResourceType::HEART);
    int heard = 0;
    for (Signal<>* signal : {&packets.account.LoggedIn, &packets.clan.Joined, &packets.clan.NoClanFound,
                             &packets.clan.LevelCounted})
        scope.Listen(*signal, [&] { ++heard; });
    const auto& taken = Record(packets.clan.HelpTaken);
    const auto& claimed = Record(packets.mail.MailClaimed);
    const auto& rewards = Record(packets.leaderboard.RewardGranted);
    const auto& topRewards = Record(packets.clan.TopRewardGranted);

    // Ends before the last 12 bytes of the profile. The second login case has those but names
    // season 2, and then gives 4 of its 24 bytes.
    const QString login = "01000000 'user123456' 'Bob' _17 05000000 'VN' _1 06000000 03000000 09000000 ";
    for (const auto& [id, body] : std::initializer_list<std::pair<int, QString>>{
             {38, "01000000 'user12'"},
             {50, login},
             {50, login + "_12 02000000 07000000"},
             {5000, "01000000 'F'"},
             {5006, "01000000 04000000 09000000"},
             {6001, ""},
             {6001, "01000000 00000000 0b00"},
             {7000, ""},
             {7002, ""},
             {7007, ""},
             {7015, "01000000"},
             {7041, "01000000 02000000"},
             {9002, "05000000"},
         }) {
        Receive(id, body);
        EXPECT_TRUE(log.TakeError(QString("Message %1 dropped").arg(id))) << id << ' ' << qPrintable(body);
    }
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(taken.empty());
    EXPECT_TRUE(claimed.empty());
    EXPECT_TRUE(rewards.empty());
    EXPECT_TRUE(topRewards.empty());
    // An empty 7000 must not be read as result 0, which would charge 300 coins, and the cut 7015
    // must not give its heart before the rest has been read.
    EXPECT_EQ(framework.resources.GetCoinQuantity(), 500);
    EXPECT_EQ(framework.resources.GetResourceQuantity(ResourceType::HEART), hearts);
    EXPECT_EQ(std::tuple(user.UserId(), user.UserPassWord(), user.CountryCode()),
              std::tuple("user123456", "secret7890", "VN"));
    EXPECT_FALSE(user.IsLogined);
    // No follow-up request may go out either, such as the login after a registration or the
    // questions after a clan id.
    ExpectSent("");

    // The answer to a won level as the protocol writes it, a result alone, is whole.
    Receive(6001, "01000000");
    // This also shows that the listeners work, so the zero above was not for want of one.
    EXPECT_EQ(heard, 1);
}

TEST_F(Messages, TheCountryIsLookedUpOverHttpAndOnlyAReadableReplyIsSaved) {
    const auto lookUp = [this](const std::string& status, const std::string& body) {
        ScriptedPeer service;
        CountryLookup lookup(user);
        lookup.geoLocationUrl = QString("http://127.0.0.1:%1/json").arg(service.Port());
        lookup.UpdateCountry();
        // The reply comes from a second thread because this one has to run the client. Being
        // declared last, the thread is joined before the lookup and the peer it uses are
        // destroyed.
        const std::jthread answer([&] {
            service.Accept();
            EXPECT_EQ(service.Read(10), "GET /json ");
            service.Send("HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                         "\r\n\r\n" + body);
        });
        EXPECT_TRUE(Eventually([&] {
            // Qt delivers network replies through the event loop, which nothing else runs here, so
            // it is turned by hand until the lookup ends.
            QCoreApplication::processEvents();
            return !lookup.IsUnderWay();
        }));
    };
    const std::string norway =
        R"({"geoplugin_countryCode": "NO", "geoplugin_countryName": "Norge", "more": 1})";

    user.SetCountryCode("All");
    // The body is a good one, so this shows that the status decides first: a failed reply is not
    // read for a country.
    lookUp("500 Broken", norway);
    EXPECT_TRUE(log.Contains("Can;t get Country Code"));
    lookUp("200 OK", "<html>");
    EXPECT_TRUE(log.Contains("Can't parse json data: <html>"));
    EXPECT_EQ(user.CountryCode(), "");
    lookUp("200 OK", norway);
    EXPECT_EQ(user.CountryCode(), "NO");
    EXPECT_EQ(user.CountryName(), "Norge");
}

} // namespace
} // namespace brivane
