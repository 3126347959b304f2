#pragma once

#include "framework/effects/RewardServices.h"
#include "framework/ui/MenuButton.h"
#include "framework/ui/ProgressServices.h"
#include "social/clan/events/ClanEventConfig.h"
#include "social/clan/events/ClanTournamentCompletePopup.h"
#include "social/clan/events/ClanTournamentPopup.h"
#include "social/clan/events/ClanWeeklyEventPopup.h"

namespace brivane {

class CPacketHandler;
class NotificationPopup;
struct ClanInfoCls;

/// The event that the player's clan takes part in: the weekly event in season 0, a tournament in a later
/// one. It owns their home buttons and popups, and grants what the server confirms.
class ClanEvents {
public:
    /// `view` is only for the popups and buttons to be built on. The seasons are dated by `progress`, whose
    /// columns show the buttons; what the server confirms is paid through `reward`.
    ClanEvents(const ViewServices& view, const ProgressServices& progress, const RewardServices& reward,
               CPacketHandler& packets, const ClanInfoCls& myClan, NotificationPopup& message);

    void Start();

    /// Lets the popups ask for fresh standings when they next open.
    void ResetCoolDowns();
    // These two return whether the popup has an answer to wait for.
    [[nodiscard]] bool RequestClanInternal();
    [[nodiscard]] bool RequestListClanTournament();
    /// Claims every milestone that has been reached.
    void RequestClaimRewardMilestoneClanTournament();

    const ClanInfoCls& MyClan() const { return myClan_; }
    int ClanSeasonId() const { return season_.ClanSeasonId; }
    UtcTime EndTimeTournament() const { return season_.ETime; }
    int GetPointRewardMilestoneInternal(int index) const;
    /// 0 until the milestone is claimed.
    int GetEventMilestoneRewardStatus(int index) const;

    // Empty for an index that has no reward.
    RewardData GetRewardMilestone(int seasonId, int index) const;
    RewardData GetRewardRankClanUser(int seasonId, int index) const;
    RewardData GetRewardTopRankClanTournament(int index) const;
    RewardData GetMilestonePreview(int index) const;

private:
    void ListenToServer();
    void OnClickClanTournament();
    void SetStatusClaimRewardClanTournament(int clanRank, int memberRank, const std::vector<int>& milestones);
    void OnSeasonChanged();
    void CheckShowClanEvent();
    void ProcessClanInternal(const ClanInternalData& data);
    void ReceiveMilestoneReward(int seasonId, const std::vector<int>& milestones);
    void ReceiveClanTopReward(int seasonId, int eventRank, int tournamentRank);
    void GrantInChest(const RewardData& rewards, int chestId);
    bool RequestStanding(bool isAllowed, void (CPacketHandler::*request)(int));
    bool CanClaimRewardRankClanTournament() const;
    ClanEventPopup& SeasonPopup();

    const ProgressServices progress_;
    const RewardServices reward_;
    CPacketHandler& packets_;
    NotificationPopup& message_;
    const ClanInfoCls& myClan_;
    const ClanEventConfig config_;
    ClanTournamentInfo season_;
    bool isRequestClanTournament_ = true;
    bool isRequestClanEventInternal_ = true;

    MenuButton btnClanEvent_;
    MenuButton btnClanTournament_;
    ClanCountdown buttonTimer_;
    ClanWeeklyEventPopup popupClanEventInternal_;
    ClanTournamentPopup popupClanTournament_;
    ClanTournamentCompletePopup popupClanTournamentComplete_;
    Scope scope_;
};

} // namespace brivane
