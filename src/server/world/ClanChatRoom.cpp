/*
 * Stores the clans' chat lines, help calls and the hearts given in answer, and queues packets
 * about them for the players online. A call is a chat row with a flag: `Post` writes it, `Help`
 * adds answers to it and `CloseOldCalls` removes it. Hearts have a table of their own and outlast
 * the call, so `TakeHelp` works after it has closed. `Help` relies on its caller having asked
 * `MayHelp` first.
 */
#include "server/world/ClanChatRoom.h"

#include "net/protocol/CCommon.h"
#include "net/records/MessagePack.h"

namespace brivane {

namespace {

// Counts a clan's ordinary lines; help calls neither use up this number nor are removed by it.
constexpr int kMessagesKept = 100;
// Runs from the moment a heart is given, not from its call.
constexpr std::chrono::days kHelpLifetime{7};

} // namespace

void ClanChatRoom::CallForHelp(int sender) {
    world_.db.Run("UPDATE players SET last_help_call = ? WHERE id = ?", {world_.Now(), sender});
    Post(sender, "Asking for hearts!", true);
}

void ClanChatRoom::CloseOldCalls() {
    // One statement deletes the rows and returns them, and `List` has read them to the end before
    // the first broadcast.
    const auto closed =
        world_.db.List("DELETE FROM chat WHERE is_help_call AND created <= ? RETURNING clan, id",
                       {world_.Now() - kHelpCallLifetime}, [](Database::Row& row) {
                           return std::array{row.Int(), row.Int()};
                       });
    for (const auto& [clan, call] : closed)
        Broadcast(clan, CPacket(MT_REMOVE_CHAT_CLANGROUP).WriteInt(call));
    // Kept a while past their lifetime, so that a late taker still hears that its heart expired.
    world_.db.Run("DELETE FROM helps WHERE created <= ?", {world_.Now() - 2 * kHelpLifetime});
}

bool ClanChatRoom::MayHelp(int helper, int call) {
    // `Select` takes 0 for the whole chat, so a missing call must not reach it. A call from
    // another clan gives an empty list.
    const std::vector<ClanChat> found =
        call > 0 ? Select(world_.ClanOf(helper), call) : std::vector<ClanChat>();
    const QString name = QString::number(helper);
    return !found.empty() && found[0].CheckCanCallHelp() && found[0].UserName != name &&
           std::ranges::count(found[0].CallHelp->listUserHelp, name) == 0;
}

void ClanChatRoom::Help(int helper, int call) {
    const int clan = world_.ClanOf(helper);
    const int receiver = world_.db.Int("SELECT sender FROM chat WHERE id = ?", {call});
    world_.db.Run("INSERT INTO helps(call, helper, receiver, created) VALUES(?, ?, ?, ?)",
                  {call, helper, receiver, world_.Now()});
    // Read again after the insert, so that the clan sees the new helper in the call.
    Broadcast(clan,
              CPacket(MT_UPDATE_CHAT_CLAN_GROUP).WriteCounted(MessagePack::Encode(Select(clan, call).at(0))));
    // `WaitingHelp` sorts by id, so the heart just added is the last one.
    outbox_.SendTo(
        receiver,
        CPacket(MT_TAKE_NEW_HELP_CLANGROUP).WriteCounted(MessagePack::Encode(WaitingHelp(receiver).back())));
}

std::vector<ClanUserHelp> ClanChatRoom::WaitingHelp(int player) {
    return world_.db.List("SELECT h.id, helper, name, receiver FROM helps h JOIN players p ON p.id = helper "
                          "WHERE receiver = ? AND NOT is_taken AND created > ? ORDER BY h.id",
                          {player, world_.Now() - kHelpLifetime}, [](Database::Row& row) {
                              return ClanUserHelp{row.Int(), row.Text(), row.Text(), row.Text()};
                          });
}

int ClanChatRoom::TakeHelp(int player, int help) {
    // The first matching case wins, so a heart that was taken and is now too old still counts as
    // taken. Another player's heart matches no row and reads as unknown.
    const auto result = world_.db.First("SELECT CASE WHEN is_taken THEN ? WHEN created <= ? THEN ? ELSE ? "
                                        "END FROM helps WHERE id = ? AND receiver = ?",
                                        {ResultCode::kHelpAlreadyTaken, world_.Now() - kHelpLifetime,
                                         ResultCode::kHelpExpired, ResultCode::kAccepted, help, player},
                                        &Database::Row::Int);
    if (result == ResultCode::kAccepted)
        world_.db.Run("UPDATE helps SET is_taken = 1 WHERE id = ?", {help});
    return result.value_or(ResultCode::kNoSuchHelp);
}

void ClanChatRoom::Post(int sender, const QString& message, bool isHelpCall) {
    const int clan = world_.ClanOf(sender);
    const int id = world_.db.Insert("INSERT INTO chat VALUES(NULL, ?, ?, ?, ?, ?)",
                                    {clan, sender, message, world_.Now(), int{isHelpCall}});
    // Skips the clan's newest 100 ordinary lines and deletes the rest, so the 101st pushes out the
    // oldest. The limit of -1 means none; SQLite wants a limit before an offset.
    world_.db.Run("DELETE FROM chat WHERE id IN (SELECT id FROM chat WHERE clan = ? AND NOT is_help_call "
                  "ORDER BY id DESC LIMIT -1 OFFSET ?)",
                  {clan, kMessagesKept});
    Broadcast(clan,
              CPacket(MT_SEND_NEW_CHAT_CLANGROUP).WriteCounted(MessagePack::Encode(Select(clan, id).at(0))));
}

std::vector<ClanChat> ClanChatRoom::Select(int clan, int message) {
    return world_.db.List(
        "SELECT c.id, c.clan, message, sender, name, avatar, border, created, has_pass, has_badge, "
        "is_help_call "
        "FROM chat c JOIN players p ON p.id = sender WHERE c.clan = ? AND ? IN (0, c.id) ORDER BY c.id",
        {clan, message}, [this](Database::Row& row) {
            // Braces evaluate from left to right, which keeps these reads in step with the
            // selected columns. The help flag is the one left for the test below.
            ClanChat chat{row.Int(), row.Int(),  row.Text(),   row.Text(), row.Text(), row.Int(),
                          row.Int(), row.Time(), std::nullopt, row.Int(),  row.Int()};
            if (row.Int())
                chat.CallHelp = {world_.db.List("SELECT helper FROM helps WHERE call = ? ORDER BY id",
                                                {chat.Id}, &Database::Row::Text)};
            return chat;
        });
}

void ClanChatRoom::Broadcast(int clan, const CPacket& packet) {
    for (const int player : outbox_.PlayersOnline())
        if (world_.ClanOf(player) == clan)
            outbox_.SendTo(player, packet);
}

} // namespace brivane
