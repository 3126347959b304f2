/*
 * Creates the tables for players, clans, points, claims and mails, and holds the queries that keep
 * them consistent. Points are stored by player and week, and a clan's totals are summed from its
 * members' rows whenever they are read, so nothing has to be updated when someone joins. Clan 0
 * means no clan in a player's row, but all clans in `SelectClans`. Apart from the constructor, the
 * methods open no transaction, so steps that must succeed together belong in one `Transact` of the
 * caller.
 */
#include "server/world/World.h"

namespace brivane {

namespace {

// An existing table is left as it is, so a column added here does not reach older files. Inserts
// without column names depend on the column order. AUTOINCREMENT keeps chat ids from being used
// again: hearts outlive their call, and a new call with an old id would seem to be answered
// already.
constexpr auto kSchema = R"(
    CREATE TABLE IF NOT EXISTS calendar(first_week_start);
    CREATE TABLE IF NOT EXISTS clans(
        id INTEGER PRIMARY KEY AUTOINCREMENT, name, description, logo, required_level, leader, created);
    CREATE TABLE IF NOT EXISTS players(
        id INTEGER PRIMARY KEY, password_hash, name, country, level, avatar, border, joined,
        clan INTEGER DEFAULT 0, stars DEFAULT 0, coins DEFAULT 0, first_try_wins DEFAULT 0, top_places DEFAULT 0,
        has_pass DEFAULT 0, title DEFAULT 0, has_badge DEFAULT 0, last_help_call DEFAULT 0);
    CREATE INDEX IF NOT EXISTS players_by_clan ON players(clan);
    CREATE TABLE IF NOT EXISTS tournament_points(
        week INTEGER, player INTEGER, points, PRIMARY KEY(week, player));
    CREATE TABLE IF NOT EXISTS clan_points(week INTEGER, player INTEGER, points, PRIMARY KEY(week, player));
    CREATE TABLE IF NOT EXISTS claims(player, week, reward, PRIMARY KEY(player, week, reward));
    CREATE TABLE IF NOT EXISTS chat(
        id INTEGER PRIMARY KEY AUTOINCREMENT, clan INTEGER REFERENCES clans ON DELETE CASCADE,
        sender INTEGER, message, created, is_help_call);
    CREATE INDEX IF NOT EXISTS chat_by_clan ON chat(clan);
    CREATE TABLE IF NOT EXISTS helps(
        id INTEGER PRIMARY KEY, call INTEGER, helper INTEGER, receiver INTEGER, created, is_taken DEFAULT 0,
        UNIQUE(call, helper));
    CREATE TABLE IF NOT EXISTS mails(
        id INTEGER PRIMARY KEY, receiver INTEGER, title, content, rewards, created, is_claimed DEFAULT 0);
    CREATE INDEX IF NOT EXISTS mails_by_receiver ON mails(receiver);
    CREATE TABLE IF NOT EXISTS counted_win_numbers(player INTEGER, tag INTEGER, last_number, PRIMARY KEY(player, tag));
    CREATE TABLE IF NOT EXISTS counted_win_ids(player INTEGER, identity INTEGER, seq INTEGER, PRIMARY KEY(player, identity));
    CREATE INDEX IF NOT EXISTS counted_win_ids_by_seq ON counted_win_ids(player, seq);
    CREATE TABLE IF NOT EXISTS unplayed_accounts(player INTEGER PRIMARY KEY, last_seen);
    CREATE INDEX IF NOT EXISTS unplayed_accounts_by_last_seen ON unplayed_accounts(last_seen);
)";

/// The client takes an id of under three characters for no account at all.
constexpr int kFirstPlayerId = 100'001;

} // namespace

World::World(const QString& path, const WallClock& clock) : db(path), clock_(clock) {
    db.Transact([this] {
        db.RunScript(kSchema);
        const UtcTime today = std::chrono::floor<std::chrono::days>(Now());
        // Writes the date on the first start only. Later starts read the same one back, so week
        // numbers carry on, and each week begins at midnight UTC on the weekday of that first
        // start.
        db.Run("INSERT INTO calendar SELECT ? WHERE NOT EXISTS (SELECT * FROM calendar)", {today});
        firstWeekStart_ = *db.First("SELECT first_week_start FROM calendar", {}, &Database::Row::Time);
    });
}

int World::AddPlayer(const NewPlayer& player) {
    // An empty table gives 100001, then each player gets the highest id plus one.
    return db.Insert("INSERT INTO players(id, password_hash, name, country, level, avatar, border, joined) "
                     "VALUES(coalesce((SELECT max(id) + 1 FROM players), ?), ?, ?, ?, ?, ?, ?, ?)",
                     {kFirstPlayerId, player.passwordHash, player.name, player.country, player.level,
                      player.avatar, player.border, Now()});
}

void World::CountAsUnplayed(int player) {
    db.Run("INSERT OR REPLACE INTO unplayed_accounts VALUES(?, ?)", {player, Now()});
}

void World::MarkPlayed(int player) {
    db.Run("DELETE FROM unplayed_accounts WHERE player = ?", {player});
}

void World::SeeUnplayed(int player) {
    // An update alone, so a player already taken off the list by `MarkPlayed` is not put back.
    db.Run("UPDATE unplayed_accounts SET last_seen = ? WHERE player = ?", {Now(), player});
}

std::vector<int> World::UnplayedSince(UtcTime time, int most) {
    return db.Ints("SELECT player FROM unplayed_accounts WHERE last_seen < ? ORDER BY last_seen LIMIT ?",
                   {time, most});
}

std::vector<int> World::UnplayedBeyond(int kept, UtcTime time, int most) {
    // Leaves the `kept` most recently seen of the matching accounts and returns the others, oldest
    // first. With 120 matches, 100 kept and a `most` of 50, the limit is 20. With 80 matches the
    // difference is -20, which `max` turns into 0, because SQLite reads a negative limit as no
    // limit.
    return db.Ints("SELECT player FROM unplayed_accounts WHERE last_seen < ?1 ORDER BY last_seen LIMIT "
                   "min(?3, max(0, (SELECT count(*) FROM unplayed_accounts WHERE last_seen < ?1) - ?2))",
                   {time, kept, most});
}

void World::ForgetPlayer(int player) {
    // Mails and points go too, since `AddPlayer` may give the highest forgotten id to a newcomer.
    for (const char* sql :
         {"DELETE FROM mails WHERE receiver = ?", "DELETE FROM tournament_points WHERE player = ?",
          "DELETE FROM unplayed_accounts WHERE player = ?", "DELETE FROM players WHERE id = ?"})
        db.Run(sql, {player});
}

void World::SendMail(int player, const NewMail& mail) {
    db.Run("INSERT INTO mails(receiver, title, content, rewards, created) VALUES(?, ?, ?, ?, ?)",
           {player, mail.title, mail.content, mail.rewards, Now()});
}

int World::AddClan(int leader, const NewClan& clan) {
    const int id = db.Insert("INSERT INTO clans VALUES(NULL, ?, ?, ?, ?, ?, ?)",
                             {clan.name, clan.description, clan.logo, clan.requiredLevel, leader, Now()});
    // `SelectClans` finds a clan through its members, so one without any would not be listed.
    JoinClan(leader, id);
    return id;
}

void World::JoinClan(int player, int clan) {
    db.Run("UPDATE players SET clan = ? WHERE id = ?", {clan, player});
}

void World::LeaveClan(int player) {
    // Read before the player's row is set to 0, as the heir is looked for in the old clan.
    const int clan = ClanOf(player);
    JoinClan(player, 0);
    // Points were earned for this clan, and do not travel to the next.
    db.Run("DELETE FROM clan_points WHERE week = ? AND player = ?", {ThisWeek().number, player});

    // The comparison sorts 0 before 1, so it outranks stars: a player with few stars can inherit
    // ahead of one with many from the other group. The leaver is no longer in the clan and cannot
    // be chosen.
    const int heir =
        db.Int("SELECT id FROM players WHERE clan = ? ORDER BY password_hash = '', stars DESC", {clan});
    if (heir == 0)
        db.Run("DELETE FROM clans WHERE id = ?", {clan});
    else
        db.Run("UPDATE clans SET leader = ? WHERE id = ? AND leader = ?", {heir, clan, player});
}

int World::ClanOf(int player) {
    return db.Int("SELECT clan FROM players WHERE id = ?", {player});
}

int World::LeaderOf(int clan) {
    return db.Int("SELECT leader FROM clans WHERE id = ?", {clan});
}

std::optional<ClanInfo> World::FindClan(int clan) {
    // Without this guard, 0 would select all clans and return the one with the most stars.
    const std::vector<ClanInfo> found = clan > 0 ? SelectClans(clan) : std::vector<ClanInfo>();
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::vector<ClanInfo> World::Clans() {
    return SelectClans(0);
}

std::vector<ClanInfo> World::SelectClans(int clan) {
    // The week is tested in the join and not in WHERE, or members without points would vanish from
    // the counts and star sums. The key on week and player allows one points row per member, so
    // nobody is counted twice.
    return db.List("SELECT c.id, c.name, sum(stars), leader, count(*), logo, created, description, "
                   "required_level, sum(points) FROM clans c JOIN players p ON p.clan = c.id "
                   "LEFT JOIN clan_points ON week = ? AND player = p.id "
                   "WHERE ? IN (0, c.id) GROUP BY c.id ORDER BY sum(stars) DESC, c.id",
                   {ThisWeek().number, clan}, [](Database::Row& row) {
                       return ClanInfo{row.Int(), row.Text(), row.Int(),  row.Text(), row.Int(),
                                       row.Int(), row.Time(), row.Text(), row.Int(),  row.Int()};
                   });
}

std::vector<ClanUserInfo> World::Members(int clan) {
    // A member without a points row ranks level with one at 0, and the lower id comes first.
    return db.List("SELECT id, name, level, avatar, border, has_pass, title, has_badge, points FROM players "
                   "LEFT JOIN clan_points ON week = ? AND player = id "
                   "WHERE clan = ? ORDER BY coalesce(points, 0) DESC, id",
                   {ThisWeek().number, clan}, [](Database::Row& row) {
                       return ClanUserInfo{row.Text(), row.Text(), row.Int(), row.Int(), row.Int(),
                                           row.Int(),  row.Int(),  row.Int(), row.Int()};
                   });
}

void World::AddTournamentPoints(int player, int points, int week) {
    // A first score inserts the row and later ones add to it: 30 and then 20 make 50.
    db.Run("INSERT INTO tournament_points VALUES(?1, ?2, ?3) ON CONFLICT DO UPDATE SET points = points + ?3",
           {week, player, points});
}

void World::AddClanPoints(int player, int points) {
    db.Run("INSERT INTO clan_points VALUES(?1, ?2, ?3) ON CONFLICT DO UPDATE SET points = points + ?3",
           {ThisWeek().number, player, points});
}

bool World::Claim(int player, int week, int reward) {
    // The key on player, week and reward makes a repeated claim insert nothing, so this is true
    // only the first time. Checking and recording are one step.
    return db.Run("INSERT OR IGNORE INTO claims VALUES(?, ?, ?)", {player, week, reward});
}

bool World::HasClaimed(int player, int week, int reward) {
    return db.Int("SELECT 1 FROM claims WHERE player = ? AND week = ? AND reward = ?",
                  {player, week, reward});
}

} // namespace brivane
