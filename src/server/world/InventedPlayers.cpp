/*
 * Fills a new world with made-up players, clans, chat and past seasons, then keeps them active.
 * `Seed` acts once, on an empty players table; `PlayWeek` hands out points once a week;
 * `KeepCompany` does at most one answer and one new call each time it is run for a player. Draws
 * come from generators seeded with a fixed number or the week, so adding or moving a draw changes
 * the values that follow it.
 */
#include "server/world/InventedPlayers.h"

#include "engine/Random.h"
#include "server/world/HomeCountry.h"

namespace brivane {

namespace {

using namespace std::chrono_literals;

// The clans below take 96 of these, which leaves 14 without a clan.
constexpr int kPlayerCount = 110;
constexpr int kRivalsPerSeason = 24;
constexpr int kAvatarCount = 16;
constexpr int kFrameCount = 6;
constexpr auto kTimeBetweenHelps = 15s;
constexpr auto kTimeBetweenCalls = 1h;

// The two lengths have no common factor, so stepping through both at once never repeats a name.
constexpr std::array kFlavours{"Minty", "Berry", "Mango",  "Cocoa", "Peachy", "Lemon",
                               "Honey", "Plum",  "Cherry", "Maple", "Ginger"};
// With 11 flavours and 10 creatures, player 0 is MintyOtter, player 10 is GingerOtter and player
// 11 is MintyFox; the first repeat would come at 110.
constexpr std::array kCreatures{"Otter", "Fox",  "Panda", "Robin", "Newt",
                                "Koala", "Moth", "Lynx",  "Seal",  "Wren"};
constexpr std::array kCountries{"BR", "DE", "FR", "GB", "IN", "JP", "MX", "VN"};
static_assert(kPlayerCount <= kFlavours.size() * kCreatures.size());

struct InventedClan {
    const char* name;
    const char* description;
    int requiredLevel;
    int memberCount;
};

// The member counts together must not exceed `kPlayerCount`, as `SeedClans` walks through the
// players without a bounds check. No clan may have fewer than the five members who speak in its
// chat.
constexpr std::array kClans{
    InventedClan{"Wobble Squad", "Friendly and active. Hearts for everyone!", 1, 14},
    InventedClan{"Jam Session", "A few levels a day, and plenty of chatter.", 1, 12},
    InventedClan{"Gummy Guild", "We go for every chest, every week.", 500, 12},
    InventedClan{"Pudding Club", "No pressure here. Play when you like.", 1, 11},
    InventedClan{"Top Row", "For veterans who never let the board fill up.", 1500, 10},
    InventedClan{"Sugar Rush", "Quick drops and long streaks.", 1000, 9},
    InventedClan{"Night Owls", "Just one more level before bed.", 100, 8},
    InventedClan{"Berry Bunch", "Small, sweet and always ready to help.", 1, 7},
    InventedClan{"Combo Crew", "Why clear one colour when you can clear four?", 800, 7},
    InventedClan{"Soft Landing", "New players welcome. Ask us anything.", 1, 6},
};

constexpr std::array kSmallTalk{
    "Good morning, everyone!",
    "Finally got past that level with all the ice.",
    "Tip: save your tools for the wooden boxes.",
    "Thanks for the hearts!",
    "Won with my very last move. Phew!",
    "Every win counts towards the next chest, keep going.",
    "Welcome to all our new members!",
};

} // namespace

void InventedPlayers::Seed() {
    if (world_.db.Int("SELECT count(*) FROM players") > 0)
        return;
    Random random(1);
    const QString home = HomeCountryCode();
    std::vector<int> players;
    for (int i = 0; i < kPlayerCount; ++i) {
        const int level = random.Range(1000, 2400);
        const int player = world_.AddPlayer({
            .name = QString(kFlavours[i % kFlavours.size()]) + kCreatures[i % kCreatures.size()],
            .country = i % 3 == 0 ? home : kCountries[i % kCountries.size()],
            .level = level,
            .avatar = random.Range(0, kAvatarCount),
            .border = random.Range(0, kFrameCount),
        });
        // Everything follows from the level, so that the profile hangs together: level 1500 gives
        // 5010 stars, at least 500 first-try wins and a joining date 250 days back.
        world_.db.Run(
            "UPDATE players SET stars = ?, coins = ?, first_try_wins = ?, top_places = ?, has_pass = ?, "
            "has_badge = ?, joined = ? WHERE id = ?",
            {(level - 999) * 10, random.Range(100, 9000), random.Range(level / 3, level), random.Range(0, 3),
             int{i % 5 == 2}, int{i % 4 == 1}, world_.Now() - std::chrono::days{level / 6}, player});
        players.push_back(player);
    }
    SeedClans(players);
    // Weeks 1 to 5 become the finished seasons, since the calendar of a new world starts at week
    // 6.
    for (int week = 1; week < Week::kFirst; ++week)
        PlayTournament(week);
}

void InventedPlayers::SeedClans(const std::vector<int>& players) {
    constexpr int kLinesOfTalk = 5;
    auto members = players.begin();
    for (int index = 0; const InventedClan& invented : kClans) {
        const int clan =
            world_.AddClan(members[0], {invented.name, invented.description, index, invented.requiredLevel});
        // Starts at 1 because `AddClan` has already let the leader join.
        for (int i = 1; i < invented.memberCount; ++i)
            world_.JoinClan(members[i], clan);
        for (int i = 0; i < kLinesOfTalk; ++i)
            chat_.Say(members[i], kSmallTalk[(index + i) % kSmallTalk.size()]);
        members += invented.memberCount;
        ++index;
    }
    // Backdated, so that the world does not look a second old.
    world_.db.Run("UPDATE clans SET created = (SELECT joined FROM players WHERE id = leader)");
    world_.db.Run("UPDATE chat SET created = created - 2500 * (?1 - (id - 1) % ?1)", {kLinesOfTalk});
}

void InventedPlayers::PlayWeek() {
    const Week week = world_.ThisWeek();
    // A single row for the week, whoever earned it, counts as done, so this has to run before
    // anyone else scores in a new week.
    if (world_.db.Int("SELECT 1 FROM tournament_points WHERE week = ?", {week.number}))
        return;
    PlayTournament(week.number);
    // In the weekly event they leave most of the way to the last chest for the player.
    const int most = week.HasClanTournament() ? 90 : 20;
    Random random(week.number);
    for (const int player : world_.db.Ints("SELECT id FROM players WHERE password_hash = '' AND clan != 0"))
        world_.AddClanPoints(player, random.Range(0, most + 1));
}

void InventedPlayers::PlayTournament(int week) {
    std::vector<int> players = world_.db.Ints("SELECT id FROM players WHERE password_hash = ''");
    Random random(week);
    for (int rivals = 0; rivals < kRivalsPerSeason && !players.empty(); ++rivals) {
        const auto rival = players.begin() + random.Range(0, static_cast<int>(players.size()));
        // Points are added before the erase, which invalidates `rival`. Taking the player off the
        // list keeps anyone from being drawn twice.
        world_.AddTournamentPoints(*rival, 10 * random.Range(1, 60), week);
        players.erase(rival);
    }
}

void InventedPlayers::KeepCompany(int player) {
    const int clan = world_.ClanOf(player);
    if (clan == 0)
        return;
    // Whoever asked for help longest ago comes first.
    const std::vector<int> mates = world_.db.Ints(
        "SELECT id FROM players WHERE clan = ? AND password_hash = '' ORDER BY last_help_call, id DESC",
        {clan});
    if (mates.empty())
        return;

    // The wait grows with each answer: the first heart is due 15 seconds after the call, the third
    // after 45. With no call due this is 0, which `MayHelp` refuses for every mate.
    const int dueCall =
        world_.db.Int("SELECT id FROM chat WHERE clan = ? AND sender = ? AND is_help_call AND "
                      "created + ? * (SELECT count(*) + 1 FROM helps WHERE call = chat.id) <= ?",
                      {clan, player, kTimeBetweenHelps.count(), world_.Now()});
    if (const auto helper =
            std::ranges::find_if(mates, [&](int mate) { return chat_.MayHelp(mate, dueCall); });
        helper != mates.end())
        chat_.Help(*helper, dueCall);

    // The last mate in the list is the latest to have asked, so its time stands for the whole
    // group: one new call an hour at most. The first mate then moves to the end, and in a clan of
    // six its turn comes back after six hours at the earliest, when its old call has run out.
    if (!world_.db.Int("SELECT 1 FROM players WHERE id = ? AND last_help_call > ?",
                       {mates.back(), world_.Now() - kTimeBetweenCalls}))
        chat_.CallForHelp(mates.front());
}

} // namespace brivane
