#pragma once

#include "net/protocol/CCommon.h"
#include "net/protocol/WireDate.h"

#include <vector>

namespace brivane {

// In these records a `UserName` is an account's id, and a `RealName` the name that players see.

struct ClanChatCallHelp {
    std::vector<QString> listUserHelp;
};

struct ClanChat {
    /// Whether this is a help call that still takes answers.
    bool CheckCanCallHelp() const {
        return CallHelp && CallHelp->listUserHelp.size() < CCommon::MaxHelpOfChatCallHelp;
    }

    int Id = 0;
    int ClanId = 0;
    QString Message;
    QString UserName;
    QString RealName;
    int AvatarId = 0;
    int BorderId = 0;
    UtcTime CreateTime = kMinServerDate;
    std::optional<ClanChatCallHelp> CallHelp;
    int BattlePass = 0;
    int RewardClanTournament = 0;
};

struct ClanInfo {
    int ClanId = -1;
    QString ClanName;
    int TotalStar = 0;
    QString ClanLeader;
    int MemberCount = 0;
    int ClanLogo = 0;
    UtcTime CreateTime = kMinServerDate;
    QString ClanDescription;
    int RequiredLevel = 0;
    int ClanRaceScore = 0;
    int ClanLevel = 0;
    int StreakPotinWeekly = 0;
};

struct ClanInfoResponseData : ClanInfo {
    int StarPoint = 0;
};

struct ClanUserInfo {
    QString UserName;
    QString RealName;
    int GameLevel = 0;
    int AvatarId = 0;
    int BorderId = 0;
    int BattlePass = 0;
    int CollectionTitle = 0;
    int RewardClanTournament = 0;
    int ClanUserRaceScore = 0;
};

struct GetClanByIdResponseData {
    std::optional<ClanInfoResponseData> clanInfo = ClanInfoResponseData();
    std::vector<ClanUserInfo> listMember;
};

/// A free heart that waits to be collected: `UserName` gave it to `UserNameRequest`.
struct ClanUserHelp {
    int Id = 0;
    QString UserName;
    QString RealName;
    QString UserNameRequest;
};

struct ClanBasicInfoData {
    int clanId = 0;
    QString clanName;
    int memberCount = 0;
    int logoId = 0;
};

struct ClanTournamentInfo {
    UtcTime ETime = kMinServerDate;
    int ClanRaceScore = 0;
    int ClanUserRaceScore = 0;
    int ClaimRewardRankClanTournament = 0;
    int ClaimRewardRankUserInternal = 0;
    std::vector<int> ClaimRewardMilestoneInternal;
    /// 0 during the weekly event, above 0 during a tournament.
    int ClanSeasonId = 0;
    int ClanGroupId = 0;
    std::vector<int> PointReward;
};

/// The members' standing in the running clan event.
struct ClanInternalData {
    ClanInfo clanInfo;
    std::vector<ClanUserInfo> listUser;
};

} // namespace brivane
