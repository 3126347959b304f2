/*
 * Builds and sends the clan requests: each one creates a packet for its message id, writes its
 * arguments and hands it to the socket. The order of the fields and the choice of writer are part
 * of the protocol, so neither can change on this side alone. Nothing is returned to the caller;
 * results come later through `OnReceive` and the signals. The clan event requests share
 * `RequestClanEvent`, which holds their check of the id.
 */
#include "net/connection/CSocket.h"
#include "net/messages/CPacketHandler.h"
#include "net/protocol/NetLog.h"

namespace brivane {

void CPacketHandler::RequestCreateClan(const QString& clanName, int idLogo, const QString& description,
                                       int requiredLevel) {
    // The two numbers go before the two texts, which is not the order of the parameters.
    socket_.Send(CPacket(MT_CREAT_CLAN)
                     .WriteInt(idLogo)
                     .WriteInt(requiredLevel)
                     .WriteText(clanName)
                     .WriteText(description));
}

void CPacketHandler::RequestClanList() {
    socket_.Send(CPacket(MT_GET_ALL_CLAN));
}

void CPacketHandler::RequestJoinClan(int clanId) {
    socket_.Send(CPacket(MT_JOIN_CLAN).WriteInt(clanId));
}

void CPacketHandler::RequestLeaveClan() {
    socket_.Send(CPacket(MT_LEAVE_CLAN));
}

void CPacketHandler::RequestGetMyClan() {
    socket_.Send(CPacket(MT_GET_MY_CLAN));
}

void CPacketHandler::RequestChangeLeader(const QString& newLeader) {
    // Player names, here and in `RequestKickPLayer`, go through `WriteText16`, while clan names,
    // descriptions and chat use `WriteText`. Keep the writer that each message has.
    socket_.Send(CPacket(MT_CHANGE_LEADER_CLAN).WriteText16(newLeader));
}

void CPacketHandler::RequestCheckUserClan() {
    // `ProcessCheckUserClan` takes the answer and starts loading the clan, so this is the one
    // request needed after a change of membership.
    socket_.Send(CPacket(MT_CHECK_USER_CLAN));
}

void CPacketHandler::RequestKickPLayer(const QString& userName) {
    socket_.Send(CPacket(MT_KICK_USER_CLAN).WriteText16(userName));
}

void CPacketHandler::RequestSendNewChatClanGroup(const QString& message) {
    socket_.Send(CPacket(MT_SEND_NEW_CHAT_CLANGROUP).WriteText(message));
}

void CPacketHandler::RequestCallHelpClan() {
    socket_.Send(CPacket(MT_REQUEST_CALL_HELP_CLANGROUP));
}

void CPacketHandler::RequestSendHelpClan(int clanId, int indexChat) {
    // Both fields are plain numbers, so the compiler would not notice if they were swapped: the
    // clan comes first, then the chat index.
    socket_.Send(CPacket(MT_REQUEST_SEND_HELP_CLANGROUP).WriteInt(clanId).WriteInt(indexChat));
}

void CPacketHandler::RequestUserTakeHelpClan(int clanId, int idHelp) {
    // No heart is given here; `ProcessUserTakeHelpClan` adds it if the server accepts.
    socket_.Send(CPacket(MT_USER_TAKE_HELP_CLANGROUP).WriteInt(clanId).WriteInt(idHelp));
}

void CPacketHandler::RequestHelpList(int clanId) {
    socket_.Send(CPacket(MT_USER_REQUEST_GET_HELP_CLANGROUP).WriteInt(clanId));
}

void CPacketHandler::RequestSearchClanByNameClan(const QString& nameClan) {
    socket_.Send(CPacket(MT_SEARCH_CLAN_BY_NAMECLAN).WriteText(nameClan));
}

void CPacketHandler::RequestClanLeaderBoard() {
    socket_.Send(CPacket(MT_GET_LIST_TOP_CLAN));
}

void CPacketHandler::RequestGetAllChatClanGroup2(int clanId) {
    socket_.Send(CPacket(MT_GET_ALL_CHAT_CLANGROUP2).WriteInt(clanId));
}

void CPacketHandler::RequestClanInfoWithID(int clanId) {
    socket_.Send(CPacket(MT_GET_CLAN_BY_ID2).WriteInt(clanId));
}

void CPacketHandler::RequestClanReDescription(int clanId, const QString& description) {
    socket_.Send(CPacket(MT_RENAME_CLAN_DESCRIPTION).WriteInt(clanId).WriteText(description));
}

void CPacketHandler::RequestClanInternal(int clanId) {
    RequestClanEvent(MT_REQUEST_CLAN_EVENT_INTERNAL, clanId);
}

void CPacketHandler::RequestClaimRewardMilestoneClanTournament(int clanId) {
    qCInfo(netLog, "Requet claim reward clan");
    RequestClanEvent(MT_CLAIM_REWARD_MILESTONE_CLAN_TOURNAMENT, clanId);
}

void CPacketHandler::RequestGetInfoClanTournament(int clanId) {
    RequestClanEvent(MT_GET_INFO_CLAN_TOURNAMENT, clanId);
}

void CPacketHandler::RequestListClanTournament(int clanId) {
    RequestClanEvent(MT_GET_LIST_CLAN_TOURNAMENT, clanId);
}

void CPacketHandler::RequestGetRewardTopClanTournament(int clanId) {
    RequestClanEvent(MT_GET_REWARD_TOP_CLAN_TOURNAMENT, clanId);
}

void CPacketHandler::RequestClanEvent(MessageId id, int clanId) {
    // Zero passes and is sent, while -1 is dropped without a log line or a signal. A caller that
    // waits for an answer must therefore check the id itself.
    if (clanId >= 0)
        socket_.Send(CPacket(id).WriteInt(clanId));
}

} // namespace brivane
