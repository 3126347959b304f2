/*
 * Handles the server's clan answers: fields are read in the order in which they were sent and
 * handed on through the signals of `clan`, or of `leaderboard` for the clan board. Some answers
 * lead to further requests. Creating or joining a clan asks which clan the player is in, and that
 * answer asks for the clan's details, chat, help list and tournament, or for the list of clans if
 * there is none. A failed read leaves a handler by exception and ends in the `Guarded` call of
 * `OnReceive`, unless the handler guards that step itself.
 */
#include "framework/notifications/NotificationPopup.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/text/TimeUtils.h"
#include "net/messages/CPacketHandler.h"
#include "net/protocol/NetLog.h"
#include "net/records/FieldByField.h"
#include "net/records/JsonPayload.h"
#include "net/records/MessagePack.h"

namespace brivane {

// Returns nothing, so a handler can write `return Refuse(…)` to log, tell the player and leave in
// one statement. The log line and the notice are separate texts, and only the notice is shown.
void CPacketHandler::Refuse(const char* logLine, const QString& notice) {
    qCInfo(netLog, "%s", logLine);
    uses_.message.Show(notice);
}

void CPacketHandler::ProcessCreateClan(CPacket& packet) {
    // Only `kRefused` stops here, while leaving a clan goes on only for `kAccepted`. Returning
    // before the lines below keeps a refused creation from costing coins.
    if (packet.ReadInt() == ResultCode::kRefused)
        return Refuse("tao clan that bai");
    // No clan id is read from this answer, so the new clan is found by asking, and
    // `ProcessCheckUserClan` loads the rest.
    RequestCheckUserClan();
    // The cost is passed as a negative amount, and only once the server has answered;
    // `RequestCreateClan` touches no coins.
    uses_.resources.SetCoinQuantity(-GameGlobalConfig::CREATE_CLAN_COST);
}

void CPacketHandler::ProcessGetClanList(CPacket& packet) {
    // The list is decoded before the signal is raised, so an unreadable one raises nothing.
    clan.ClanListReceived(MessagePack::ReadList<ClanBasicInfoData>(packet));
}

void CPacketHandler::ProcessJoinClan(CPacket& packet) {
    if (packet.ReadInt() == ResultCode::kRefused) {
        Refuse("clan full", "Clan is full");
        // Raised as well as the notice, so that listeners can react to the refusal themselves.
        return clan.JoinRefused();
    }
    clan.Joined();
    RequestCheckUserClan();
}

void CPacketHandler::ProcessLeaveClan(CPacket& packet) {
    if (packet.ReadInt() != ResultCode::kAccepted)
        return Refuse("NOT DONE");
    clan.Left();
    // The player now has no clan, so the clans to choose from are fetched.
    RequestClanList();
}

void CPacketHandler::ProcessGetMyClan(CPacket& packet) {
    // The fields come as id, logo, name, but the signal takes id, name, logo. C++ does not fix the
    // order in which arguments are evaluated, so at most one read may stand inside the call; the
    // earlier ones go into locals first.
    const int clanId = packet.ReadInt();
    const int logoId = packet.ReadInt();
    clan.MyClanReceived(clanId, packet.ReadText(), logoId);
}

void CPacketHandler::ProcessChangeLeader(CPacket& packet) {
    if (packet.ReadInt() != ResultCode::kAccepted)
        return Refuse("FAILED");
    clan.LeaderChanged();
}

void CPacketHandler::ProcessCheckUserClan(CPacket& packet) {
    const int clanId = packet.ReadInt();
    // Zero and negative ids both mean no clan. With 0 the list of clans is requested; with 42 the
    // four requests below go out, three of them carrying 42.
    if (clanId <= 0) {
        // The player may have been removed while offline.
        clan.NoClanFound();
        return RequestClanList();
    }
    RequestGetMyClan();
    RequestGetAllChatClanGroup2(clanId);
    RequestHelpList(clanId);
    RequestGetInfoClanTournament(clanId);
}

void CPacketHandler::ProcessKickPlayer(CPacket& packet) {
    if (packet.ReadInt() != ResultCode::kAccepted)
        return Refuse("NOT DONE");
    // The name is read only after an acceptance, so a refusal need not carry one.
    clan.MemberKicked(packet.ReadText());
}

// No field is read: the message itself is the news. It ends as a voluntary leave does, with a
// fresh list of clans.
void CPacketHandler::ProcessGetKicked(CPacket&) {
    clan.Kicked();
    RequestClanList();
}

void CPacketHandler::ProcessSendNewChatClanGroup(CPacket& packet) {
    clan.ChatReceived(MessagePack::Read<ClanChat>(packet));
}

void CPacketHandler::ProcessRequestCallHelpClan(CPacket& packet) {
    const std::optional<UtcTime> time = ParseDateText(packet.ReadText());
    // A text that is not a date still raises the signal, with `kMinDate` in place of the converted
    // time.
    clan.HelpCalled(time ? TimeUtils::ConvertServerToLocalTime(uses_.clock, *time) : kMinDate);
}

void CPacketHandler::ProcessRequestSendHelpClan(CPacket&) {
    clan.HelpSent();
}

void CPacketHandler::ProcessUserTakeHelpClan(CPacket& packet) {
    static const std::map<int, const char*> kOutcomes{{ResultCode::kAccepted, "Nhan thanh cong"},
                                                      {ResultCode::kHelpAlreadyTaken, "Da nhan roi"},
                                                      {ResultCode::kHelpExpired, "Da het han"},
                                                      {ResultCode::kNoSuchHelp, "Khong ton tai"}};
    // Both fields are read before anything is granted, so an answer without the help id gives no
    // heart.
    const int result = packet.ReadInt();
    const int helpId = packet.ReadInt();
    // `at` throws for a code that is not in the map, which would drop the message before
    // `HelpTaken`; the check lets an unknown code pass without a log line.
    if (kOutcomes.contains(result))
        qCInfo(netLog, "%s", kOutcomes.at(result));
    if (result == ResultCode::kAccepted)
        uses_.resources.SetResourceQuantity(1, ResourceType::HEART);
    clan.HelpTaken(helpId);
}

void CPacketHandler::ProcessUserRequestGetHelpClanGroup(CPacket& packet) {
    clan.HelpListReceived(MessagePack::ReadList<ClanUserHelp>(packet));
}

void CPacketHandler::ProcessRemoveChatClan(CPacket& packet) {
    clan.ChatRemoved(packet.ReadInt());
}

void CPacketHandler::ProcessGetSearchClanByNameCLan(CPacket& packet) {
    clan.SearchResultReceived(MessagePack::ReadList<ClanBasicInfoData>(packet));
}

void CPacketHandler::ProcessGetListTopClan(CPacket& packet) {
    // Without this inner guard an unreadable list would leave the handler and skip the signal
    // below.
    Guarded(packet, [&] { leaderboard.ClanBoardReceived(MessagePack::ReadList<ClanInfo>(packet)); });
    leaderboard.ClanBoardAnswered();
}

void CPacketHandler::ProcessTakeNewHelpClan(CPacket& packet) {
    clan.HelpReceived(MessagePack::Read<ClanUserHelp>(packet));
}

void CPacketHandler::ProcessUpdateChat(CPacket& packet) {
    clan.ChatUpdated(MessagePack::Read<ClanChat>(packet));
}

void CPacketHandler::ProcessRequestClanInternal(CPacket& packet) {
    clan.InternalDataReceived(FieldByField::Read<ClanInternalData>(packet));
}

void CPacketHandler::ProcessStatusClaimRewardClanTournament(CPacket& packet) {
    const int memberState = packet.ReadInt();
    std::vector<int> milestones;
    // A text of "1|0|2" gives {1, 0, 2}. `toInt` gives 0 for a piece that is not a number, and an
    // empty text splits into one empty piece, so it gives {0} and not an empty list.
    for (const QString& piece : packet.ReadText().split('|'))
        milestones.push_back(piece.toInt());
    // The clan's state is sent last but passed first, which is why the member's state waits in a
    // local.
    clan.ClaimStatusReceived(packet.ReadInt(), memberState, milestones);
}

void CPacketHandler::ProcessClaimRewardMilestoneClanTournament(CPacket& packet) {
    const int seasonId = packet.ReadInt();
    // The indices come as JSON inside a text field. The season is read beforehand because it
    // precedes that field in the packet.
    clan.MilestonesGranted(seasonId, JsonPayload::Decode<std::vector<int>>(packet.ReadText()));
}

void CPacketHandler::ProcessGetInfoClanTournament(CPacket& packet) {
    clan.TournamentInfoReceived(JsonPayload::Decode<ClanTournamentInfo>(packet.ReadText()));
}

void CPacketHandler::ProcessGetAllChatClanGroup2(CPacket& packet) {
    std::vector<ClanChat> history;
    // The assignment happens only after the whole list is read, so a failure midway leaves
    // `history` empty and not half filled.
    Guarded(packet, [&] { history = MessagePack::ReadList<ClanChat>(packet); });
    clan.ChatHistoryReceived(history);
}

void CPacketHandler::ProcessGetAllChatClanGroup2Continue(CPacket& packet) {
    // Has its own guard because it is not reached through `OnReceive`. The list is decoded before
    // the loop starts, so an unreadable one adds no chat at all.
    Guarded(packet, [&] {
        for (const ClanChat& chat : MessagePack::ReadList<ClanChat>(packet))
            clan.ChatReceived(chat);
    });
}

void CPacketHandler::ProcessClanInfoByID2(CPacket& packet) {
    clan.ClanInfoReceived(MessagePack::Read<GetClanByIdResponseData>(packet));
}

void CPacketHandler::ProcessClanReDescription(CPacket& packet) {
    // The new text is read only on acceptance. A refusal is logged and raised as a signal, without
    // the notice that `Refuse` would show.
    if (packet.ReadInt() == ResultCode::kAccepted)
        return clan.DescriptionChanged(packet.ReadText());
    qCInfo(netLog, "sua description clan that bai");
    clan.DescriptionRefused();
}

void CPacketHandler::ProcessGetListClanTournament(CPacket& packet) {
    clan.TournamentClansReceived(FieldByField::ReadList<ClanInfo>(packet));
}

void CPacketHandler::ProcessGetRewardTopClanTournament(CPacket& packet) {
    // Season and member's place are read into locals to keep the packet's order; the clan's place
    // is the one read left in the call.
    const int seasonId = packet.ReadInt();
    const int eventRank = packet.ReadInt();
    clan.TopRewardGranted(seasonId, eventRank, packet.ReadInt());
}

} // namespace brivane
