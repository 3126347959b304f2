#include "server/requests/FittedList.h"
#include "server/requests/Request.h"

namespace brivane {

namespace {

constexpr int kMaxMessageLength = 500;

void GetHistory(const Request& request) {
    // Always answered, since the client's loading mark waits for it.
    request.Reply(WithList(request.Answer(), request.chat.History(request.ReadOwnClan()), Keep::Last));
}

void Say(const Request& request) {
    const QString message = request.ReadText(kMaxMessageLength);
    if (request.Clan() != 0 && !message.isEmpty())
        request.chat.Say(request.Player(), message);
}

void CallForHelp(const Request& request) {
    if (request.Clan() == 0)
        return;
    const UtcTime now = request.world.Now();
    const UtcTime last = *request.world.db.First("SELECT last_help_call FROM players WHERE id = ?",
                                                 {request.Player()}, &Database::Row::Time);
    // A call that comes too soon is told the time of the last, which sets the client's countdown right.
    const bool isDue = now >= last + ClanChatRoom::kHelpCallLifetime;
    request.Reply(request.Answer().WriteText(FormatDateText(isDue ? now : last)));
    if (isDue)
        request.chat.CallForHelp(request.Player());
}

void Help(const Request& request) {
    const int clan = request.ReadOwnClan();
    const int call = request.packet.ReadInt();
    // A refusal is silent, because the client pays the helper for any answer.
    if (clan == 0 || !request.chat.MayHelp(request.Player(), call))
        return;
    request.ReplyResult(true);
    request.chat.Help(request.Player(), call);
}

void ListHelp(const Request& request) {
    // Hearts are their receiver's, whichever clan the message names, but it must name one.
    request.packet.ReadInt();
    request.Reply(WithList(request.Answer(), request.chat.WaitingHelp(request.Player())));
}

void TakeHelp(const Request& request) {
    // A heart is its receiver's, whichever clan the message names first.
    const int help = request.packet.ReadIntAt(sizeof(std::int32_t));
    request.Reply(request.Answer().WriteInt(request.chat.TakeHelp(request.Player(), help)).WriteInt(help));
}

} // namespace

Routes ClanChatRoutes() {
    return {
        {MT_GET_ALL_CHAT_CLANGROUP2, GetHistory},       {MT_SEND_NEW_CHAT_CLANGROUP, Say},
        {MT_REQUEST_CALL_HELP_CLANGROUP, CallForHelp},  {MT_REQUEST_SEND_HELP_CLANGROUP, Help},
        {MT_USER_REQUEST_GET_HELP_CLANGROUP, ListHelp}, {MT_USER_TAKE_HELP_CLANGROUP, TakeHelp},
    };
}

} // namespace brivane
