/*
 * Feeds hand-written bytes and text to the decoders for packets, dates, reward lists, MessagePack
 * records and JSON records. Each test pairs accepted forms, including short, long or partly
 * missing ones, with input that must be refused. Packets and records refuse by throwing
 * MalformedPacket, date text by returning no value, and reward text by skipping the item or ending
 * the list.
 */
#include "ScriptedPeer.h"
#include "net/protocol/RewardText.h"
#include "net/records/ClanWeeklyRecords.h"
#include "net/records/JsonPayload.h"
#include "net/records/MessagePack.h"
#include "support/GameTest.h"

namespace brivane {
namespace {

using namespace std::chrono;

/// 1767780000 s, or 0x695E2EA0, after 1970.
constexpr UtcTime kTenOClock = sys_days{2026y / 1 / 7} + 10h;

TEST(Packet, ReadsZerosPastTheBodyButNothingPastTheBuffer) {
    CPacket packet(1, Bytes("'ab' 00 'c' ff"));
    // Text ends at the zero byte, but the read still consumes all four bytes. The next one
    // therefore starts at ff, which is not valid UTF-8 and becomes U+FFFD.
    EXPECT_EQ(packet.ReadString(4), "ab");
    EXPECT_EQ(packet.ReadString(10), "\uFFFD");
    EXPECT_EQ(packet.ReadText(), "");
    // Bytes 8188 to 8191 are the last four of an 8192-byte buffer; starting one later would run
    // past its end.
    EXPECT_EQ(packet.ReadIntAt(8188), 0);
    EXPECT_THROW(packet.ReadIntAt(8189), MalformedPacket);
    // The counts are little-endian: -1, the largest int, and 0x1FFD = 8189, which is one more than
    // the 8188 bytes left after the count itself.
    for (const char* count : {"ffffffff", "ffffff7f", "fd1f0000"})
        EXPECT_THROW(CPacket(1, Bytes(count)).ReadText(), MalformedPacket) << count;
}

TEST(Dates, TextIsUtcUnlessItNamesAZone) {
    // All nine name the same instant: 17:00 at +07:00, 06:30 at -03:30 and 12:00 at +02:00 are
    // each 10:00 UTC. Slashed dates put the month first, which is why 13/01/2026 is refused below.
    for (const char* text :
         {"2026-01-07T10:00:00", "2026-01-07 10:00", "2026-01-07T10:00:00.0000000Z",
          "2026-01-07T17:00:00+07:00", "2026-01-07T06:30:00-0330", "01/07/2026 10:00:00",
          "1/7/2026 12:00:00 PM +02:00", "Wed, 07 Jan 2026 10:00:00 GMT", "January 7, 2026 10:00 AM"})
        EXPECT_EQ(ParseDateText(text), kTenOClock) << text;
    EXPECT_EQ(ParseDateText("0001-01-01T00:00:00"), kMinServerDate);
    for (const char* text : {"", "soon", "2026-02-30", "13/01/2026", "2026-01-07T24:00:00", "7 Foo 2026"})
        EXPECT_EQ(ParseDateText(text), std::nullopt) << text;
}

TEST(Dates, OnlyTheLocalKindOfTheBinaryFormIsShiftedToTheDevicesZone) {
    const ManualWallClock clock;
    // Ticks of 100 ns since the start of year 1. The top two bits carry the kind: bit 62 marks UTC
    // and the sign bit marks local, which reads two hours later on this clock.
    constexpr std::int64_t kTicks = 639'033'768'000'000'000;
    const DateTime ten{kTenOClock.time_since_epoch()};
    EXPECT_EQ(BinaryDate::Decode(kTicks).Reading(clock), ten);
    EXPECT_EQ(BinaryDate::Decode(kTicks | 1LL << 62).Reading(clock), ten);
    EXPECT_EQ(BinaryDate::Decode(kTicks | INT64_MIN).Reading(clock), ten + 2h);
    EXPECT_EQ(BinaryDate::Encode(kTenOClock), kTicks | 1LL << 62);
    // With the kind bits removed, the remaining ticks still lie beyond the last representable
    // date.
    EXPECT_THROW(BinaryDate::Decode(INT64_MAX), MalformedPacket);
}

TEST(Dates, AllThreeMessagePackTimestampsAreRead) {
    const auto read = [](const QString& stamp) {
        return MessagePack::Decode<ClanWeeklySeason>(Bytes("92 01 " + stamp)).ETime;
    };
    EXPECT_EQ(read("d6ff 695e2ea0"), kTenOClock);
    // The upper 30 of the 64 bits hold nanoseconds: 0x77359400 shifted right by two is
    // 500,000,000, or half a second.
    EXPECT_EQ(read("d7ff 77359400 695e2ea0"), kTenOClock + 500ms);
    EXPECT_EQ(read("c70cff 00000000 fffffff1886e0900"), kMinServerDate);
    // In turn: seconds too large for a date, an extension type other than -1, a one-byte
    // timestamp, and nil.
    for (const char* stamp : {"c70cff 00000000 7fffffffffffffff", "d601 695e2ea0", "d4ff 00", "c0"})
        EXPECT_THROW(read(stamp), MalformedPacket) << stamp;
}

TEST(RewardText, ABadItemIsSkippedOrEndsTheList) {
    const ResourceReward coins(ResourceType::COIN, 50);
    const ResourceReward heart(ResourceType::HEART, 1, 7, false);
    // Kept are 0-50-0-9, whose fourth field is ignored, and 1-1-7. The others have too few fields,
    // no number, or a malformed amount.
    EXPECT_EQ(ParseRewardText("0-50-0-9|0-100|x|0--5-0|1-1-7", OnBadItem::Skip), (std::vector{coins, heart}));
    EXPECT_EQ(ParseRewardText("0-50-0|x|1-1-7", OnBadItem::Stop), std::vector{coins});
    EXPECT_TRUE(ParseRewardText("", OnBadItem::Skip).empty());
}

TEST(MessagePackRecords, MayBeShorterOrLongerThanTheirLayout) {
    // The empty record keeps its defaults and the nil entry is dropped, so three entries give two
    // clans. The last has 13 elements: 12 is the twelfth, and the map after it is skipped.
    const auto clans = MessagePack::Decode<std::vector<ClanInfo>>(
        Bytes("93  90  c0  9d d30000000000000005 c0 00 a0 00 00 d6ff00000000 a0 00 00 00 0c 81a1'k'90"));
    ASSERT_EQ(clans.size(), 2u);
    EXPECT_EQ(clans[0].ClanId, -1);
    EXPECT_EQ(clans[1].ClanId, 5);
    EXPECT_EQ(clans[1].StreakPotinWeekly, 12);
    EXPECT_TRUE(MessagePack::Decode<std::vector<ClanInfo>>(Bytes("c0")).empty());
    EXPECT_EQ(MessagePack::Decode<ClanWeeklySeasonResponseData>(Bytes("94 01 d6ff00000000 c0 92 03 04"))
                  .MaxProcessClanWeekly,
              (std::vector{3, 4}));
}

TEST(MessagePackRecords, AnythingElseIsMalformed) {
    // Complete bytes whose fifth element is 8000 arrays nested around a 0, so it is not refused
    // for being cut short.
    const std::string deep = Bytes("91 95 01 a0 02 03") + std::string(8000, '\x91') + '\0';
    // Some of these announce far more elements or characters than follow, and must fail on the
    // missing bytes. ce80000000 is 2^31, one above the largest int. A nil entry is refused here,
    // although the ClanInfo list drops it.
    for (const std::string& bytes : {Bytes(""), Bytes("91 c0"), Bytes("92 90"), Bytes("c1"),
                                     Bytes("91 91 ce80000000"), Bytes("91 92 01 02"), Bytes("dd ffffffff"),
                                     Bytes("df 7fffffff"), Bytes("91 92 01 db7fffffff"), deep})
        EXPECT_THROW(MessagePack::Decode<std::vector<ClanBasicInfoData>>(bytes), MalformedPacket);
    EXPECT_THROW(MessagePack::Decode<ClanChat>(Bytes("c0")), MalformedPacket);
}

TEST(JsonRecords, KeepDefaultsForMissingKeysAndRefuseWrongTypes) {
    const auto info = JsonPayload::Decode<ClanTournamentInfo>(R"({"ClanSeasonId": 3, "Other": [{}]})");
    EXPECT_EQ(info.ClanSeasonId, 3);
    EXPECT_EQ(info.ETime, kMinServerDate);
    // 4294967296 is 2^32 and does not fit a 32-bit id. The last text nests 4000 arrays, so the
    // failure message prints only its first 40 characters.
    for (const QString& text :
         QStringList{"", "{", "[]", R"({"ETime": "soon"})", R"({"ClanSeasonId": 4294967296})",
                     R"({"PointReward": [[1]]})", QString(4000, '[') + QString(4000, ']')})
        EXPECT_THROW(JsonPayload::Decode<ClanTournamentInfo>(text), MalformedPacket)
            << text.left(40).toStdString();
}

} // namespace
} // namespace brivane
