#include "net/protocol/WinIdentity.h"
#include "server/requests/FittedList.h"
#include "server/requests/Password.h"
#include "server/requests/Request.h"
#include "server/requests/Season.h"
#include "server/world/HomeCountry.h"

namespace brivane {

namespace {

constexpr int kPointsPerLevel = 10;
/// The identities of counted wins kept for each player: far more than the game keeps waiting, so that a
/// report it sends again is still known.
constexpr int kRememberedWins = 200'000;

void SendWelcomeMails(World& world, int player) {
    world.SendMail(player,
                   {"Welcome to Brivane",
                    "Every level you win now scores in the weekly tournament. Join a clan to swap hearts "
                    "and open chests together."});
    world.SendMail(player, {"A gift to get you going",
                            "A few coins, and half an hour without counting hearts.", "0-100-0|200-30-0"});
    world.SendMail(player,
                   {"From the workshop", "We found these behind the jelly moulds. Put them to good use!",
                    "50-1-0|51-1-0|100-1-0"});
}

void Admit(const Request& request, int player) {
    const TournamentInfo season = SeasonOf(request.world, player);
    CPacket result = *request.world.db.First(
        "SELECT id, name, stars, country, level, avatar, border, coins, first_try_wins, top_places "
        "FROM players WHERE id = ?",
        {player}, [](Database::Row& row) {
            CPacket packet(MT_LOGIN_RESULT);
            packet.WriteInt(ResultCode::kAccepted).WriteString(row.Text(), CCommon::MAX_USERNAME_LENGTH);
            packet.WriteString(row.Text(), CCommon::REAL_NAME_LENGTH).WriteInt(row.Int());
            packet.WriteString(row.Text(), CCommon::COUNTRY_LENGTH);
            for (const int value : {row.Int(), row.Int(), row.Int(), row.Int(), row.Int(), row.Int()})
                packet.WriteInt(value);
            return packet;
        });
    result.WriteInt(season.seasonId).WriteInt(season.groupId).WriteInt(season.raceScore);
    for (const int status : season.rewardStatus)
        result.WriteInt(status);
    request.Reply(result.WriteInt(ResultCode::kCountsEachWinOnce));
    request.session.player = player;
    request.session.isLoggedIn = true;
    request.world.SeeUnplayed(player);
    AnnounceSeason(request.world, request.outbox, player);
}

void Register(const Request& request) {
    CPacket& packet = request.packet;
    NewPlayer newcomer;
    // The server chooses the id and counts the score itself, so what the client says of them is skipped.
    newcomer.name = packet.ReadStringAt(CCommon::MAX_USERNAME_LENGTH, CCommon::REAL_NAME_LENGTH);
    newcomer.country = packet.ReadString(CCommon::COUNTRY_LENGTH);
    packet.ReadInt();
    newcomer.level = packet.ReadInt();
    newcomer.avatar = packet.ReadInt();
    newcomer.border = packet.ReadInt();
    // A game registers once in its life, on a connection of its own.
    if (request.Player() != 0) {
        request.ReplyResult(false);
        request.session.isEnding = true;
        return;
    }
    if (newcomer.country.isEmpty())
        newcomer.country = HomeCountryCode();
    const QString password = Password::Invent();
    newcomer.passwordHash = Password::Hash(password);

    const int player = request.world.AddPlayer(newcomer);
    request.world.CountAsUnplayed(player);
    SendWelcomeMails(request.world, player);
    request.Reply(request.Answer()
                      .WriteInt(ResultCode::kAccepted)
                      .WriteString(QString::number(player), CCommon::MAX_USERNAME_LENGTH)
                      .WriteString(password, CCommon::ISSUED_PASSWORD_LENGTH)
                      .WriteString(newcomer.name, CCommon::REAL_NAME_LENGTH));
    // The connection speaks for the new player from now on, for the profile that the game sends before it
    // logs in with the account.
    request.session.player = player;
}

void Login(const Request& request) {
    const int player = request.packet.ReadString(CCommon::MAX_USERNAME_LENGTH).toInt();
    const QString password = request.packet.ReadString(CCommon::MAX_PASSWORD_LENGTH);
    // What the rest says of the device is of no use here, but a login without it is not whole.
    request.packet.ReadeByte(CCommon::PLATFORM_LENGTH + sizeof(std::int32_t) + CCommon::MAX_VERSION_LENGTH +
                             2 * CCommon::DEVICE_LENGTH);
    const auto hash = request.world.db.First("SELECT password_hash FROM players WHERE id = ?", {player},
                                             &Database::Row::Text);
    if (hash && Password::Matches(password, *hash))
        return Admit(request, player);
    // A wrong password gets the same answer: after a wipe, the id may well be someone else's.
    request.Reply(CPacket(MT_LOGIN_RESULT).WriteInt(ResultCode::kUnknownAccount));
    // The client registers anew only on its next connection.
    request.session.isEnding = true;
}

void WriteProfile(const Request& request) {
    std::array<int, 11> block{};
    for (int& value : block)
        value = request.packet.ReadInt();
    [[maybe_unused]] const auto [firstTryWins, unused1, unused2, topPlaces, score, coins, avatar, border,
                                 level, unused3, hasPass] = block;
    request.world.db.Run(
        "UPDATE players SET first_try_wins = ?, top_places = ?, coins = ?, avatar = ?, border = ?, "
        "level = ?, has_pass = ? WHERE id = ?",
        {firstTryWins, topPlaces, coins, avatar, border, level, hasPass, request.Player()});
}

void UpdateProfile(const Request& request) {
    WriteProfile(request);
    request.ReplyResult(true);
}

/// Whether a report names a win not counted yet, which it then remembers. A win is known by its identity; a
/// report that names none (the test panel's) always counts.
bool IsNewWin(World& world, int player, int legacyNumber, std::int64_t legacyTag, std::int64_t identity) {
    if (legacyNumber > 0) {
        // Builds before identities kept the highest number counted for each save's tag.
        if (legacyNumber <=
            world.db.Int("SELECT last_number FROM counted_win_numbers WHERE player = ? AND tag = ?",
                         {player, legacyTag}))
            return false;
        if (identity == 0)
            identity = LegacyWinIdentity(legacyTag, legacyNumber);
    }
    if (identity == 0)
        return true;
    if (world.db.Int("SELECT count(*) FROM counted_win_ids WHERE player = ? AND identity = ?",
                     {player, identity}))
        return false;
    const int order =
        world.db.Int("SELECT coalesce(max(seq), 0) + 1 FROM counted_win_ids WHERE player = ?", {player});
    world.db.Run("INSERT INTO counted_win_ids(player, identity, seq) VALUES(?, ?, ?)",
                 {player, identity, order});
    world.db.Run("DELETE FROM counted_win_ids WHERE player = ? AND seq <= ?",
                 {player, order - kRememberedWins});
    return true;
}

/// After the level mode a report may carry the number and tag of a win numbered by an older build, then the
/// win's identity. The answer names the win, so that the client can tell it from any other in flight.
void CompleteLevel(const Request& request) {
    WriteProfile(request);
    request.packet.ReadInt(); // The level mode, which changes nothing here.
    // Older clients end the report after the mode, or after the number and tag.
    CPacket& packet = request.packet;
    const int legacyNumber = packet.Unread() > 0 ? packet.ReadInt() : 0;
    const std::int64_t legacyTag = packet.Unread() > 0 ? packet.ReadLong() : 0;
    const std::int64_t identity = packet.Unread() > 0 ? packet.ReadLong() : 0;
    request.Reply(
        request.Answer().WriteInt(ResultCode::kAccepted).WriteInt(legacyNumber).WriteLong(identity));
    World& world = request.world;
    if (!IsNewWin(world, request.Player(), legacyNumber, legacyTag, identity))
        return;
    const Week week = world.ThisWeek();
    world.db.Run("UPDATE players SET stars = stars + ? WHERE id = ?", {kPointsPerLevel, request.Player()});
    world.AddTournamentPoints(request.Player(), kPointsPerLevel, week.number);
    if (request.Clan() != 0 && world.Now() < week.ClanEventEnd())
        world.AddClanPoints(request.Player(), kPointsPerLevel);
}

void ReplaceAvatar(const Request& request) {
    request.world.db.Run("UPDATE players SET avatar = ?, border = ? WHERE id = ?",
                         {request.packet.ReadInt(), request.packet.ReadInt(), request.Player()});
}

void Rename(const Request& request) {
    request.ReplyResult(
        request.world.db.Run("UPDATE players SET name = ? WHERE id = ?",
                             {request.packet.ReadString(CCommon::REAL_NAME_LENGTH), request.Player()}));
}

void Recountry(const Request& request) {
    const QString country = request.packet.ReadString(CCommon::COUNTRY_LENGTH);
    request.world.db.Run("UPDATE players SET country = ? WHERE id = ?", {country, request.Player()});
    request.Reply(
        request.Answer().WriteInt(ResultCode::kAccepted).WriteString(country, CCommon::COUNTRY_LENGTH));
}

void UpdateTitle(const Request& request) {
    request.ReplyResult(request.world.db.Run("UPDATE players SET title = ? WHERE id = ?",
                                             {request.packet.ReadInt(), request.Player()}));
}

void UpdatePass(const Request& request) {
    request.ReplyResult(request.world.db.Run("UPDATE players SET has_pass = ? WHERE id = ?",
                                             {request.packet.ReadInt(), request.Player()}));
}

void GetProfile(const Request& request) {
    // The zeros are counts of collections, areas and daily tasks, which no message reports.
    const auto profile = request.world.db.First(
        "SELECT p.name, avatar, border, coins, top_places, 0, 0, first_try_wins, joined, level, stars, "
        "coalesce(logo, -1), c.name, 0, has_pass, title FROM players p LEFT JOIN clans c ON c.id = clan "
        "WHERE p.id = ?",
        {request.packet.ReadText().toInt()}, [&](Database::Row& row) {
            CPacket answer = request.Answer();
            const auto copyInts = [&](int count) {
                while (count-- > 0)
                    answer.WriteInt(row.Int());
            };
            answer.WriteInt(ResultCode::kAccepted).WriteText(row.Text());
            copyInts(7);
            answer.WriteLong(BinaryDate::Encode(row.Time()));
            copyInts(3);
            answer.WriteText(row.Text());
            copyInts(3);
            return answer;
        });
    request.Reply(profile.value_or(request.Answer().WriteInt(ResultCode::kRefused)));
}

void Test(const Request& request) {
    request.Reply(WithList(request.Answer(), std::vector{MessagePack::Read<PlayerDataTest>(request.packet)}));
}

} // namespace

Routes AccountRoutes() {
    return {
        {MT_AUTO_REGISTER, Register},
        {MT_LOGIN, Login},
        {MT_UPDATE_PROFILE, UpdateProfile},
        {MT_USER_COMPLETE_LEVEL, CompleteLevel},
        {REPLACE_AVATAR, ReplaceAvatar},
        {MT_RENAME, Rename},
        {MT_RECOUNTRY, Recountry},
        {MT_UPDATE_COLLECTION_TITLE, UpdateTitle},
        {MT_UPDATE_BATTLEPASS, UpdatePass},
        {MT_GET_INFO_PROFILE_USER, GetProfile},
        {MT_REQUEST_TEST, Test},
    };
}

} // namespace brivane
