#pragma once

#include "net/messages/ServerSignals.h"
#include "net/protocol/CPacket.h"

namespace brivane {

class CSocket;
class GameResourceManager;
class NotificationPopup;
class SaveLoadGameData;
class UserController;
class WallClock;

/// Every message of the protocol: a `Request…` writes one and a `Process…` handles one, in a source file
/// for each family. No request checks the connection or the login.
class CPacketHandler {
public:
    /// What the answers read and change.
    struct Uses {
        UserController& user;
        const SaveLoadGameData& save;
        GameResourceManager& resources;
        const WallClock& clock;
        /// Says what the server refused.
        NotificationPopup& message;
    };

    CPacketHandler(const Uses& uses, CSocket& socket) : uses_(uses), socket_(socket) {}

    /// A packet that cannot be read is logged and dropped.
    void OnReceive(CPacket packet);

    // Account and profile.
    void RequestAutoRegister();
    void RequestLogin(const QString& userName, const QString& password);
    void RequestReplaceAvatar(int avatarId, int borderId);
    void RequestUpdateProfile();
    void RequestRename(const QString& realName);
    void RequestGetInfoProfileUser(const QString& userId);
    void RequestLinkAccount(int type, const QString& token);
    void RequestRecountry(const QString& country);
    void RequestSetUserData(int score, int reward1, int reward2, int reward3, int reward4);
    /// After the level mode go the number and tag of a win numbered by an older build (0 for others), then
    /// the win's `identity` (0 for none), by which a server that knows them counts a report sent twice once;
    /// a peer that does not reads no further.
    void RequestUserCompleteLevel(int modeLevel, std::int64_t identity = 0, int legacyNumber = 0,
                                  std::int64_t legacyTag = 0);
    void RequestCurrentCollection();
    void RequestUpdateCollectionTitle(int collection);
    void RequestUpdateBattlePass(bool isBattlePass);
    void RequestTest();

    // Clans.
    void RequestCreateClan(const QString& clanName, int idLogo, const QString& description,
                           int requiredLevel);
    void RequestClanList();
    void RequestJoinClan(int clanId);
    void RequestLeaveClan();
    void RequestGetMyClan();
    void RequestChangeLeader(const QString& newLeader);
    void RequestCheckUserClan();
    void RequestKickPLayer(const QString& userName);
    void RequestSendNewChatClanGroup(const QString& message);
    void RequestCallHelpClan();
    void RequestSendHelpClan(int clanId, int indexChat);
    void RequestUserTakeHelpClan(int clanId, int idHelp);
    void RequestHelpList(int clanId);
    void RequestSearchClanByNameClan(const QString& nameClan);
    void RequestClanLeaderBoard();
    void RequestGetAllChatClanGroup2(int clanId);
    void RequestClanInfoWithID(int clanId);
    void RequestClanReDescription(int clanId, const QString& description);

    // Clan events. These send nothing for a negative id.
    void RequestClanInternal(int clanId);
    void RequestClaimRewardMilestoneClanTournament(int clanId);
    void RequestGetInfoClanTournament(int clanId);
    void RequestListClanTournament(int clanId);
    void RequestGetRewardTopClanTournament(int clanId);

    // Leaderboards and the tournament.
    void RequestGetRankScore(const QString& country);
    void RequestUpdateScore(int score, int level);
    void RequestUpdateScoreTournament(int score);
    void RequestGetRewardTournament(int rewardId, int seasonId);
    void RequestGetRankTournament();
    void RequestGetHistoryTournament();

    // Mail.
    void RequestGetAllMail();
    void RequestClaimRewardMail(int mailId);

    // No message id leads to these two.
    void ProcessLinkAccount(CPacket&) { linkingAccount_ = false; }
    void ProcessGetAllChatClanGroup2Continue(CPacket& packet);

    AccountSignals account;
    ClanSignals clan;
    LeaderboardSignals leaderboard;
    MailSignals mail;

private:
    using Handler = void (CPacketHandler::*)(CPacket&);

    static Handler HandlerFor(int id);
    /// Runs `step`, logging a failure to read `packet` instead of passing it on.
    static void Guarded(const CPacket& packet, const std::function<void()>& step);

    CPacket ProfilePacket(MessageId id);
    void RequestClanEvent(MessageId id, int clanId);
    void Refuse(const char* logLine, const QString& notice = "Request failed");

    void ProcessHeartBeat(CPacket& packet);
    void ProcessAutoRegister(CPacket& packet);
    void ProcessLoginResult(CPacket& packet);
    void ProcessGetInfoProfileUser(CPacket& packet);
    void ProcessRecountry(CPacket& packet);
    void ProcessUserCompleteLevel(CPacket& packet);
    void ProcessResult(CPacket& packet);
    void ProcessRequestTest(CPacket& packet);

    void ProcessCreateClan(CPacket& packet);
    void ProcessGetClanList(CPacket& packet);
    void ProcessJoinClan(CPacket& packet);
    void ProcessLeaveClan(CPacket& packet);
    void ProcessGetMyClan(CPacket& packet);
    void ProcessChangeLeader(CPacket& packet);
    void ProcessCheckUserClan(CPacket& packet);
    void ProcessKickPlayer(CPacket& packet);
    void ProcessGetKicked(CPacket& packet);
    void ProcessSendNewChatClanGroup(CPacket& packet);
    void ProcessRequestCallHelpClan(CPacket& packet);
    void ProcessRequestSendHelpClan(CPacket& packet);
    void ProcessUserTakeHelpClan(CPacket& packet);
    void ProcessUserRequestGetHelpClanGroup(CPacket& packet);
    void ProcessRemoveChatClan(CPacket& packet);
    void ProcessGetSearchClanByNameCLan(CPacket& packet);
    void ProcessGetListTopClan(CPacket& packet);
    void ProcessTakeNewHelpClan(CPacket& packet);
    void ProcessUpdateChat(CPacket& packet);
    void ProcessRequestClanInternal(CPacket& packet);
    void ProcessStatusClaimRewardClanTournament(CPacket& packet);
    void ProcessClaimRewardMilestoneClanTournament(CPacket& packet);
    void ProcessGetInfoClanTournament(CPacket& packet);
    void ProcessGetAllChatClanGroup2(CPacket& packet);
    void ProcessClanInfoByID2(CPacket& packet);
    void ProcessClanReDescription(CPacket& packet);
    void ProcessGetListClanTournament(CPacket& packet);
    void ProcessGetRewardTopClanTournament(CPacket& packet);

    void ProcessGetRankScore(CPacket& packet);
    void ProcessUpdateScore(CPacket& packet);
    void ProcessGetTournamentInfo(CPacket& packet);
    void ProcessUpdateScoreTournament(CPacket& packet);
    void ProcessGetRewardTournament(CPacket& packet);
    void ProcessGetRankTournament(CPacket& packet);
    void ProcessGetOldSeasonInfo(CPacket& packet);
    void ProcessGetHistoryTournament2(CPacket& packet);

    void ProcessGetRewardOnServer(CPacket& packet);
    void ProcessGetAllMail(CPacket& packet);
    void ProcessClaimRewardMail(CPacket& packet);

    const Uses uses_;
    CSocket& socket_;
    bool linkingAccount_ = false;
};

} // namespace brivane
