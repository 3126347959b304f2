/*
 * Routes a received packet to the member function that handles its message id. `OnReceive` makes
 * missing fields an error, looks the id up in a static table of member function pointers, and runs
 * the handler found there inside `Guarded`, which turns an exception into one log line. Some
 * handlers use `Guarded` again around part of their work, so that their remaining steps still run
 * after an unreadable list.
 */
#include "net/messages/CPacketHandler.h"

#include "net/connection/CSocket.h"
#include "net/protocol/NetLog.h"

namespace brivane {

// Handlers get a reference to this function's own packet, which ends with the call, so a handler
// must not keep that reference.
void CPacketHandler::OnReceive(CPacket packet) {
    // A field that is not there is never taken for a zero, so an answer cut short changes nothing.
    packet.RequireEveryField();
    // An id without an entry gives a null handler, and the packet is then ignored without a log
    // line.
    if (const Handler handler = HandlerFor(packet.Id()))
        Guarded(packet, [&] { (this->*handler)(packet); });
}

// The table is built once, on the first call. An answer is handled only if its id is listed here,
// so a new `Process…` method needs a line of its own. Two ids may share one handler, as those of
// `ProcessResult` do.
CPacketHandler::Handler CPacketHandler::HandlerFor(int id) {
    using Self = CPacketHandler;
    // The answers to a rename and a profile update, and the error notice, hold nothing that the game uses.
    static const std::map<int, Handler> kHandlers{
        {MT_HEART_BEAT, &Self::ProcessHeartBeat},
        {MT_AUTO_REGISTER, &Self::ProcessAutoRegister},
        {MT_LOGIN_RESULT, &Self::ProcessLoginResult},
        {MT_GET_INFO_PROFILE_USER, &Self::ProcessGetInfoProfileUser},
        {MT_RECOUNTRY, &Self::ProcessRecountry},
        {MT_GET_RANK_SCORE, &Self::ProcessGetRankScore},
        {MT_UPDATE_SCORE, &Self::ProcessUpdateScore},
        {MT_GET_TOURNAMENT_INFO, &Self::ProcessGetTournamentInfo},
        {MT_UPDATE_SCORE_TOURNAMENT, &Self::ProcessUpdateScoreTournament},
        {MT_GET_REWARD_IN_TOURNAMENT, &Self::ProcessGetRewardTournament},
        {MT_GET_RANK_TOURNAMENT, &Self::ProcessGetRankTournament},
        {MT_GET_OLD_TOURNAMENT, &Self::ProcessGetOldSeasonInfo},
        {MT_HISTORY_TOURNAMENT2, &Self::ProcessGetHistoryTournament2},
        {MT_USER_COMPLETE_LEVEL, &Self::ProcessUserCompleteLevel},
        {MT_CREAT_CLAN, &Self::ProcessCreateClan},
        {MT_GET_ALL_CLAN, &Self::ProcessGetClanList},
        {MT_JOIN_CLAN, &Self::ProcessJoinClan},
        {MT_LEAVE_CLAN, &Self::ProcessLeaveClan},
        {MT_GET_MY_CLAN, &Self::ProcessGetMyClan},
        {MT_CHANGE_LEADER_CLAN, &Self::ProcessChangeLeader},
        {MT_CHECK_USER_CLAN, &Self::ProcessCheckUserClan},
        {MT_KICK_USER_CLAN, &Self::ProcessKickPlayer},
        {MT_KICKED_USER_CLAN, &Self::ProcessGetKicked},
        {MT_SEND_NEW_CHAT_CLANGROUP, &Self::ProcessSendNewChatClanGroup},
        {MT_REQUEST_CALL_HELP_CLANGROUP, &Self::ProcessRequestCallHelpClan},
        {MT_REQUEST_SEND_HELP_CLANGROUP, &Self::ProcessRequestSendHelpClan},
        {MT_USER_TAKE_HELP_CLANGROUP, &Self::ProcessUserTakeHelpClan},
        {MT_USER_REQUEST_GET_HELP_CLANGROUP, &Self::ProcessUserRequestGetHelpClanGroup},
        {MT_REMOVE_CHAT_CLANGROUP, &Self::ProcessRemoveChatClan},
        {MT_SEARCH_CLAN_BY_NAMECLAN, &Self::ProcessGetSearchClanByNameCLan},
        {MT_GET_LIST_TOP_CLAN, &Self::ProcessGetListTopClan},
        {MT_TAKE_NEW_HELP_CLANGROUP, &Self::ProcessTakeNewHelpClan},
        {MT_UPDATE_CHAT_CLAN_GROUP, &Self::ProcessUpdateChat},
        {MT_REQUEST_CLAN_EVENT_INTERNAL, &Self::ProcessRequestClanInternal},
        {MT_STATUS_CLAIM_REWARD_CLAN_TOURNAMENT, &Self::ProcessStatusClaimRewardClanTournament},
        {MT_CLAIM_REWARD_MILESTONE_CLAN_TOURNAMENT, &Self::ProcessClaimRewardMilestoneClanTournament},
        {MT_GET_INFO_CLAN_TOURNAMENT, &Self::ProcessGetInfoClanTournament},
        {MT_GET_ALL_CHAT_CLANGROUP2, &Self::ProcessGetAllChatClanGroup2},
        {MT_GET_CLAN_BY_ID2, &Self::ProcessClanInfoByID2},
        {MT_RENAME_CLAN_DESCRIPTION, &Self::ProcessClanReDescription},
        {MT_GET_LIST_CLAN_TOURNAMENT, &Self::ProcessGetListClanTournament},
        {MT_GET_REWARD_TOP_CLAN_TOURNAMENT, &Self::ProcessGetRewardTopClanTournament},
        {MT_GET_REWARD_ON_SERVER, &Self::ProcessGetRewardOnServer},
        {MT_GET_ALL_MAIL, &Self::ProcessGetAllMail},
        {MT_CLAIM_REWARD_MAIL, &Self::ProcessClaimRewardMail},
        {MT_UPDATE_COLLECTION_TITLE, &Self::ProcessResult},
        {MT_UPDATE_BATTLEPASS, &Self::ProcessResult},
        {MT_REQUEST_TEST, &Self::ProcessRequestTest},
    };
    const auto entry = kHandlers.find(id);
    // The null pointer is what `OnReceive` tests before it calls through the pointer.
    return entry == kHandlers.end() ? nullptr : entry->second;
}

// Nothing is rolled back on a failure: whatever `step` did before the exception stays done.
// Handlers therefore read the fields that they need before they raise a signal or grant something.
// Only exceptions derived from `std::exception` are caught.
void CPacketHandler::Guarded(const CPacket& packet, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        // The exception ends here and the caller goes on with its next statement. With nested
        // calls the inner one catches it, and the outer one sees a step that succeeded.
        qCCritical(netLog, "Message %d dropped: %s", packet.Id(), error.what());
    }
}

// The packet is unnamed because no field of it is read; its arrival is all that the socket is
// told.
void CPacketHandler::ProcessHeartBeat(CPacket&) {
    socket_.OnHeartBeat();
}

} // namespace brivane
