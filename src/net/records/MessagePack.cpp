/*
 * Encodes records as MessagePack arrays in which a field's position is its key, and decodes them
 * again. A Fields overload ties the members of each record in key order, and Reader and Writer
 * both walk that tuple, so one list serves both directions. Decode unpacks the bytes under size
 * limits, lets Reader recurse by field type and turns the library's errors into MalformedPacket. A
 * new field belongs at the end of its list, since any other place moves the keys after it.
 */
#include "net/records/MessagePack.h"

#include "net/records/ClanRecords.h"
#include "net/records/ClanWeeklyRecords.h"
#include "net/records/PlayerRecords.h"

#include <QtEndian>

#include <msgpack.hpp>

namespace brivane::MessagePack {

namespace {

using msgpack::object;
using Packer = msgpack::packer<msgpack::sbuffer>;

/// A key that no field has. It is written as nil and skipped when read.
struct Gap {};

// The fields of each record, in key order.

auto Fields(ClanChatCallHelp& r) {
    // A record of one field is still an array, so two helpers travel as [["a", "b"]].
    return std::tie(r.listUserHelp);
}
auto Fields(ClanChat& r) {
    return std::tie(r.Id, r.ClanId, r.Message, r.UserName, r.RealName, r.AvatarId, r.BorderId, r.CreateTime,
                    r.CallHelp, r.BattlePass, r.RewardClanTournament);
}
auto Fields(ClanInfo& r) {
    return std::tie(r.ClanId, r.ClanName, r.TotalStar, r.ClanLeader, r.MemberCount, r.ClanLogo, r.CreateTime,
                    r.ClanDescription, r.RequiredLevel, r.ClanRaceScore, r.ClanLevel, r.StreakPotinWeekly);
}
auto Fields(ClanInfoResponseData& r) {
    // The base takes keys 0 to 11 and StarPoint key 12, so a field added to ClanInfo would move
    // it. Without the cast the call would pick this same overload.
    return std::tuple_cat(Fields(static_cast<ClanInfo&>(r)), std::tie(r.StarPoint));
}
auto Fields(ClanUserInfo& r) {
    return std::tie(r.UserName, r.RealName, r.GameLevel, r.AvatarId, r.BorderId, r.BattlePass,
                    r.CollectionTitle, r.RewardClanTournament, r.ClanUserRaceScore);
}
auto Fields(GetClanByIdResponseData& r) {
    return std::tie(r.clanInfo, r.listMember);
}
auto Fields(ClanUserHelp& r) {
    return std::tie(r.Id, r.UserName, r.RealName, r.UserNameRequest);
}
auto Fields(ClanBasicInfoData& r) {
    return std::tie(r.clanId, r.clanName, r.memberCount, r.logoId);
}
auto Fields(UserRankData& r) {
    return std::tie(r.UserId, r.RealName, r.Country, r.Score, r.GameLevel, r.Rank, r.AvatarId, r.BorderId,
                    r.ClanLogo, r.ClanId, r.ClanName, r.IsBattlePass, r.IsCollectionTitle, r.SeasonId);
}
auto Fields(PlayerDataTest& r) {
    return std::tie(r.Name, r.Level, r.Health);
}
auto Fields(ClanEventInterval& r) {
    return std::tie(r.EventId, r.ETime);
}
auto Fields(ClanWeeklySeason& r) {
    return std::tie(r.Id, r.ETime);
}
auto Fields(ClanWeeklySeasonResponseData& r) {
    // The gap holds key 2, which puts MaxProcessClanWeekly at key 3.
    return std::tuple_cat(std::tie(r.Id, r.ETime), std::tuple<Gap>(), std::tie(r.MaxProcessClanWeekly));
}
auto Fields(ClanMissionWeeklyData& r) {
    return std::tie(r.Process, r.IsClaimed);
}
auto Fields(ClanWeeklyProgress& r) {
    return std::tie(r.Id, r.ClanId, r.WeeklySeasonId, r.MissionData, r.StarPoint);
}
auto Fields(RewardResponseData& r) {
    return std::tie(r.rewardType, r.count, r.rewardId);
}

// Any type that a Fields overload accepts is a record. A derived record without its own overload
// would match its base's and silently lose its extra fields. The overloads must stand above this
// line to be found.
template <class T>
concept Record = requires(T& record) {
    Fields(record);
};

constexpr std::int8_t kTimestampType = -1;
/// The 64-bit timestamp keeps its nanoseconds above this many bits of seconds.
constexpr int kSecondsBits = 34;

// Throws the library's own error, so that one handler in Decode covers these checks and failed
// conversions alike.
void Require(bool condition) {
    if (!condition)
        throw msgpack::type_error();
}

// Picks an overload by the field's type, and nil means something else to each: a text or list is
// left as it was, an optional is emptied, and a number refuses it. As members of one struct, the
// overloads can call each other whatever their order.
struct Reader {
    static void Read(const object&, Gap&) {}
    static void Read(const object& from, int& value) { from.convert(value); }
    static void Read(const object& from, float& value) { from.convert(value); }
    static void Read(const object& from, ResourceType& value) { value = ResourceType{from.as<int>()}; }

    static void Read(const object& from, QString& text) {
        if (from.is_nil())
            return;
        Require(from.type == msgpack::type::STR);
        text = QString::fromUtf8(from.via.str.ptr, from.via.str.size);
    }

    // By hand, because the library's own conversion overflows on dates far from the present.
    static void Read(const object& from, UtcTime& time) {
        using namespace std::chrono;
        Require(from.type == msgpack::type::EXT && from.via.ext.type() == kTimestampType);
        const char* data = from.via.ext.data();
        seconds whole{};
        nanoseconds fraction{};
        // A timestamp has three lengths: 4 bytes of unsigned seconds, 8 bytes with nanoseconds and
        // seconds packed together, and 12 bytes with signed seconds, the one form that reaches
        // back before 1970.
        if (from.via.ext.size == 4) {
            whole = seconds{qFromBigEndian<quint32>(data)};
        } else if (from.via.ext.size == 8) {
            const auto both = qFromBigEndian<quint64>(data);
            // For a value of (500000000 << 34) | 10, the mask gives 10 seconds and the shift below
            // half a second.
            whole = seconds{both & ((quint64{1} << kSecondsBits) - 1)};
            fraction = nanoseconds{both >> kSecondsBits};
        } else {
            Require(from.via.ext.size == 12);
            fraction = nanoseconds{qFromBigEndian<quint32>(data)};
            whole = seconds{qFromBigEndian<qint64>(data + 4)};
        }
        const sys_seconds second{whole};
        // Checked while still in whole seconds, because turning a far-off count into milliseconds
        // could overflow.
        Require(second >= floor<seconds>(kMinServerDate) && second <= floor<seconds>(kMaxServerDate));
        time = second + floor<TimeSpan>(fraction);
    }

    template <class T>
    static void Read(const object& from, std::optional<T>& record) {
        // A nil must empty even an optional that starts out filled, such as clanInfo. If the key
        // is left off the end of the array, this is not reached and the default stays.
        record.reset();
        if (!from.is_nil())
            Read(from, record.emplace());
    }

    template <class T>
    static void Read(const object& from, std::vector<T>& list) {
        if (from.is_nil())
            return;
        // A nil stands for no record, but a clan's summary is a plain value that cannot be missing.
        constexpr bool kMayBeMissing = Record<T> && !std::is_same_v<T, ClanBasicInfoData>;
        // Among records that may be missing, [a, nil, b] gives two entries. In a list of texts a
        // nil gives an empty text, and among numbers it is refused.
        for (const object& element : Elements(from))
            if (!(kMayBeMissing && element.is_nil()))
                Read(element, list.emplace_back());
    }

    template <Record T>
    static void Read(const object& from, T& record) {
        const std::span<const object> elements = Elements(from);
        auto next = elements.begin();
        const auto readNext = [&](auto& field) {
            // A shorter array leaves the remaining fields at their defaults, and elements beyond
            // the last field are never looked at, so a peer with fewer or more trailing keys can
            // still be read.
            if (next != elements.end())
                Read(*next++, field);
        };
        // A Gap sits in the tuple by value and the other fields by reference; auto&& accepts both.
        std::apply([&](auto&&... fields) { (readNext(fields), ...); }, Fields(record));
    }

    // A view into the unpacked objects, which must outlive it.
    static std::span<const object> Elements(const object& array) {
        Require(array.type == msgpack::type::ARRAY);
        return {array.via.array.ptr, array.via.array.size};
    }
};

struct Writer {
    void Write(Gap) { packer.pack_nil(); }
    void Write(int value) { packer.pack_int(value); }
    void Write(ResourceType value) { Write(static_cast<int>(value)); }
    void Write(const QString& text) { packer.pack(text.toStdString()); }

    // By hand, because the library shortens a whole number to an integer.
    void Write(float value) {
        // 0xCA marks a 32-bit float, whose four bytes follow in big-endian order.
        std::array<char, 5> bytes{'\xCA'};
        qToBigEndian(value, &bytes[1]);
        // The packer holds nothing back, so bytes written straight to its buffer stay in order.
        buffer.write(bytes.data(), bytes.size());
    }

    void Write(UtcTime time) {
        // Floored, not truncated, because the nanoseconds are unsigned: 1.5 s before 1970 becomes
        // second -2 and 500000000 ns.
        const auto second = std::chrono::floor<std::chrono::seconds>(time);
        // The 12-byte form is used for near dates too, as its signed seconds cover the whole
        // range.
        std::array<char, 12> bytes{};
        qToBigEndian(static_cast<quint32>(std::chrono::nanoseconds{time - second}.count()), &bytes[0]);
        qToBigEndian<qint64>(second.time_since_epoch().count(), &bytes[4]);
        packer.pack_ext(bytes.size(), kTimestampType).pack_ext_body(bytes.data(), bytes.size());
    }

    template <class T>
    void Write(const std::optional<T>& record) {
        record ? Write(*record) : Write(Gap());
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        packer.pack_array(static_cast<std::uint32_t>(list.size()));
        for (const T& element : list)
            Write(element);
    }

    // Takes a copy because Fields wants a reference that is not const.
    template <Record T>
    void Write(T record) {
        const auto fields = Fields(record);
        packer.pack_array(std::tuple_size_v<decltype(fields)>);
        std::apply([this](const auto&... field) { (Write(field), ...); }, fields);
    }

    msgpack::sbuffer buffer;
    Packer packer{buffer};
};

} // namespace

template <class Payload>
Payload Decode(std::string_view bytes) {
    // Every element takes a byte at least, so no honest count is above the payload's size.
    const std::size_t most = bytes.size();
    // Leaves ample room: the deepest payload, a list of chats, nests four arrays, namely the list,
    // a chat, its help call and the helpers.
    constexpr std::size_t kMaxDepth = 16;
    const msgpack::unpack_limit limit(most, most, most, most, most, kMaxDepth);
    // The library's two errors have no common base below std::exception, so each has its handler.
    try {
        Payload payload;
        // The handle that owns the unpacked objects lasts until the end of this statement, so
        // Reader has to copy whatever it keeps.
        Reader::Read(*msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr, limit), payload);
        return payload;
    } catch (const msgpack::type_error&) {
        throw MalformedPacket("bad MessagePack: a field has the wrong type");
    } catch (const msgpack::unpack_error& error) {
        throw MalformedPacket(std::string("bad MessagePack: ") + error.what());
    }
}

template <class Payload>
std::string Encode(const Payload& payload) {
    Writer writer;
    writer.Write(payload);
    // The size is passed along because the bytes may contain zeros.
    return {writer.buffer.data(), writer.buffer.size()};
}

// Instantiates both directions for one type; a payload that is not listed below fails to link.
#define BRIVANE_PAYLOAD(Payload)                                                                             \
    template Payload Decode(std::string_view);                                                               \
    template std::string Encode(const Payload&)

// Records found only inside other payloads, such as ClanChatCallHelp, need no line here.
BRIVANE_PAYLOAD(ClanChat);
BRIVANE_PAYLOAD(ClanUserHelp);
BRIVANE_PAYLOAD(GetClanByIdResponseData);
BRIVANE_PAYLOAD(PlayerDataTest);
BRIVANE_PAYLOAD(std::vector<ClanBasicInfoData>);
BRIVANE_PAYLOAD(std::vector<ClanChat>);
BRIVANE_PAYLOAD(std::vector<ClanInfo>);
BRIVANE_PAYLOAD(std::vector<ClanUserHelp>);
BRIVANE_PAYLOAD(std::vector<PlayerDataTest>);
BRIVANE_PAYLOAD(std::vector<UserRankData>);
BRIVANE_PAYLOAD(ClanEventInterval);
BRIVANE_PAYLOAD(ClanWeeklyProgress);
BRIVANE_PAYLOAD(ClanWeeklySeason);
BRIVANE_PAYLOAD(ClanWeeklySeasonResponseData);
BRIVANE_PAYLOAD(RewardResponseData);

} // namespace brivane::MessagePack
