/*
 * Answers the messages for finding, founding, joining, leading and leaving clans. A player belongs
 * to one clan at most, so founding and joining both require that `Clan()` is 0. What only a leader
 * may do is guarded either by `ReadFollower` or by the condition of the update itself. Requests
 * that change something are answered with a result even when refused, and a kicked player is told
 * as well.
 */
#include "framework/config/GameGlobalConfig.h"
#include "server/requests/FittedList.h"
#include "server/requests/Request.h"

namespace brivane {

namespace {

// With these, a full clan's record still fits one frame.
constexpr int kMaxNameLength = 40;
constexpr int kMaxDescriptionLength = 300;

// Every name contains the empty text, which is how `ListClans` gets all clans from here. If the
// matches overflow the frame, the last ones are dropped.
void ReplyClansNamed(const Request& request, const QString& part) {
    std::vector<ClanBasicInfoData> found;
    for (const ClanInfo& clan : request.world.Clans())
        if (clan.ClanName.contains(part, Qt::CaseInsensitive))
            found.push_back({clan.ClanId, clan.ClanName, clan.MemberCount, clan.ClanLogo});
    request.Reply(WithList(request.Answer(), found));
}

void ListClans(const Request& request) {
    ReplyClansNamed(request, {});
}

void SearchClans(const Request& request) {
    // A search for nothing but spaces becomes empty and lists every clan.
    ReplyClansNamed(request, request.packet.ReadText().trimmed());
}

void ListTopClans(const Request& request) {
    request.Reply(WithList(request.Answer(), request.world.Clans()));
}

// An unknown id gets no answer.
void GetClan(const Request& request) {
    const std::optional<ClanInfo> clan = request.world.FindClan(request.packet.ReadInt());
    if (!clan)
        return;
    GetClanByIdResponseData data{ClanInfoResponseData{*clan, clan->TotalStar},
                                 request.world.Members(clan->ClanId)};
    // Highest level first, and members of equal level keep the order of `World::Members`.
    std::ranges::stable_sort(data.listMember, std::greater(), &ClanUserInfo::GameLevel);
    // The record is sent whole, with no trimming as in `WithList`, so it relies on the limits for
    // names and descriptions to fit the frame.
    request.Reply(request.Answer().WriteCounted(MessagePack::Encode(data)));
}

void CheckClan(const Request& request) {
    request.Reply(request.Answer().WriteInt(request.Clan()));
}

void GetMyClan(const Request& request) {
    // A player without a clan still gets an answer, made of the default values of `ClanInfo`.
    const ClanInfo clan = request.world.FindClan(request.Clan()).value_or(ClanInfo());
    request.Reply(request.Answer().WriteInt(clan.ClanId).WriteInt(clan.ClanLogo).WriteText(clan.ClanName));
}

void Create(const Request& request) {
    NewClan clan;
    // Each read moves on through the packet, so these four must stay in the order of the message.
    clan.logo = request.packet.ReadInt();
    clan.requiredLevel = request.packet.ReadInt();
    // The name is cut before it is trimmed, so spaces in front count towards the 40 characters,
    // and a name of spaces alone ends up empty and is refused.
    clan.name = request.ReadText(kMaxNameLength).trimmed();
    clan.description = request.ReadText(kMaxDescriptionLength);
    const bool isAllowed = request.Clan() == 0 && !clan.name.isEmpty();
    if (isAllowed)
        request.world.AddClan(request.Player(), clan);
    request.ReplyResult(isAllowed);
}

void Join(const Request& request) {
    const std::optional<ClanInfo> clan = request.world.FindClan(request.packet.ReadInt());
    // The level is the client's to check, since the one known here is only as fresh as its last report.
    const bool isAllowed =
        clan && request.Clan() == 0 && clan->MemberCount < GameGlobalConfig::MAX_CLAN_MEMBER_COUNT;
    if (isAllowed)
        request.world.JoinClan(request.Player(), clan->ClanId);
    request.ReplyResult(isAllowed);
}

void Leave(const Request& request) {
    // Kept from before the departure, because `Clan()` looks the membership up anew at each call
    // and would give 0 afterwards.
    const bool isMember = request.Clan() != 0;
    if (isMember)
        request.world.LeaveClan(request.Player());
    request.ReplyResult(isMember);
}

/// Reads a player's id, and gives 0 unless that is another member of a clan that the sender leads.
int ReadFollower(const Request& request) {
    // A text that is not a number becomes 0, the same value that stands for a refusal.
    const int member = request.packet.ReadText().toInt();
    const bool follows = request.world.LeaderOf(request.world.ClanOf(member)) == request.Player();
    // A leader's own id passes the test above too. Without this second test leaders could kick
    // themselves out of their own clan.
    return follows && member != request.Player() ? member : 0;
}

void ChangeLeader(const Request& request) {
    const int member = ReadFollower(request);
    // A follower is in the sender's clan, so `Clan()` names the right one for both. The update is
    // not run for a refused member.
    request.ReplyResult(member != 0 && request.world.db.Run("UPDATE clans SET leader = ? WHERE id = ?",
                                                            {member, request.Clan()}));
}

void Kick(const Request& request) {
    const int member = ReadFollower(request);
    if (member == 0)
        return request.ReplyResult(false);
    // The member is removed before either side is told, so that a client which reacts by asking
    // again finds the change made.
    request.world.LeaveClan(member);
    request.Reply(request.Answer().WriteInt(ResultCode::kAccepted).WriteText(QString::number(member)));
    request.outbox.SendTo(member, CPacket(MT_KICKED_USER_CLAN));
}

void Redescribe(const Request& request) {
    const int clan = request.packet.ReadInt();
    const QString description = request.ReadText(kMaxDescriptionLength);
    // The clan's id comes from the client, and the condition on the leader makes the update miss
    // any clan that the sender does not lead. The answer repeats the text as stored, which may be
    // shorter than the one sent.
    if (request.world.db.Run("UPDATE clans SET description = ? WHERE id = ? AND leader = ?",
                             {description, clan, request.Player()}))
        request.Reply(request.Answer().WriteInt(ResultCode::kAccepted).WriteText(description));
    else
        request.ReplyResult(false);
}

} // namespace

Routes ClanRoutes() {
    return {
        {MT_GET_ALL_CLAN, ListClans},
        {MT_SEARCH_CLAN_BY_NAMECLAN, SearchClans},
        {MT_GET_LIST_TOP_CLAN, ListTopClans},
        {MT_GET_CLAN_BY_ID2, GetClan},
        {MT_CHECK_USER_CLAN, CheckClan},
        {MT_GET_MY_CLAN, GetMyClan},
        {MT_CREAT_CLAN, Create},
        {MT_JOIN_CLAN, Join},
        {MT_LEAVE_CLAN, Leave},
        {MT_CHANGE_LEADER_CLAN, ChangeLeader},
        {MT_KICK_USER_CLAN, Kick},
        {MT_RENAME_CLAN_DESCRIPTION, Redescribe},
    };
}

} // namespace brivane
