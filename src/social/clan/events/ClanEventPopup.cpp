/*
 * Turns the standing held by ClanEvents and the members' data into what the popup displays. A
 * derived popup builds its rows with MemberRows and passes them to ShowStanding, which stores the
 * score, then calls the derived UpdateMilestones and restarts the countdown. ShowTrack draws the
 * chests from score_ and the season's points, so it can be run again whenever the season or the
 * claim statuses change.
 */
#include "social/clan/events/ClanEventPopup.h"

#include "framework/rewards/RewardItem.h"
#include "framework/rewards/RewardPopups.h"
#include "framework/text/StringFormatCls.h"
#include "framework/user/UserController.h"
#include "social/clan/events/ClanEvents.h"
#include "social/widgets/ServerValues.h"

namespace brivane {

ClanEventPopup::ClanEventPopup(const ViewServices& view, ClanEvents& events, const ProgressServices& progress,
                               const RewardServices& reward)
    : ZLBasePopUp(view),
      events_(events),
      reward_(reward),
      user_(progress.user),
      countdown_(view_.scheduler, progress.clock, StringFormatCls::GetTimeCoolDown,
                 [this](const QString& text) { Set(timerText_, text); }) {}

void ClanEventPopup::ClaimReward() {
    events_.RequestClaimRewardMilestoneClanTournament();
}

void ClanEventPopup::ShowChestInfo(int milestone, QPointF position) {
    reward_.rewards.ShowChestInfo(ToVec2(position), events_.GetMilestonePreview(milestone));
}

void ClanEventPopup::UpdateTimer() {
    // The season's end comes with the season, which may be known before this popup's standing.
    countdown_.Restart(events_.EndTimeTournament());
}

// A reached milestone adds a whole segment and an unreached one adds the share that ShareOfWay
// gives. Positions count from `first`: with segment 0.25 and first 4, milestone 5 sits at 0.25 * 2
// = 0.5, and the fourth chest ends the bar at 1.
void ClanEventPopup::ShowTrack(int first, int count, double segment) {
    std::vector<UIClanEventRewardItem> chests;
    double progress = 0;
    for (int milestone = first; milestone < first + count; ++milestone) {
        const int points = events_.GetPointRewardMilestoneInternal(milestone);
        const int previous = events_.GetPointRewardMilestoneInternal(milestone - 1);
        const bool isReached = score_ >= points;
        const bool isClaimed = events_.GetEventMilestoneRewardStatus(milestone) != 0;
        progress += segment * (isReached ? 1 : ShareOfWay(score_, previous, points));
        // A claimed status counts only together with a reached score, so a chest beyond score_
        // shows as neither claimable nor claimed.
        chests.push_back({.milestone = milestone,
                          .points = points,
                          .position = segment * (milestone - first + 1),
                          .canClaim = isReached && !isClaimed,
                          .isClaimed = isReached && isClaimed});
    }
    milestones_.Assign(std::move(chests));
    progress_ = progress;
    emit changed();
}

void ClanEventPopup::ShowStanding(std::vector<ItemUserClanEvent> members, int score) {
    members_.Assign(std::move(members));
    // The score must be stored before UpdateMilestones, since the track is measured against it. It
    // and isLoading_ are assigned without Set, and the changed() in ShowTrack announces them.
    score_ = score;
    isLoading_ = false;
    UpdateMilestones();
    UpdateTimer();
}

// The order of `members` is the ranking, counted from 0. The reward column stays empty in a season
// above 0, where GetRewardRankClanUser returns nothing.
std::vector<ItemUserClanEvent> ClanEventPopup::MemberRows(const std::vector<ClanUserInfo>& members) const {
    const QString myId = user_.UserId();
    std::vector<ItemUserClanEvent> rows;
    for (int rank = 0; rank < std::ssize(members); ++rank)
        rows.push_back(
            {.place = RankPlace::Of(reward_.bootstrap, rank),
             .player = ListedPlayer::FromClan(members[rank], myId),
             .score = members[rank].ClanUserRaceScore,
             .rewards = RewardItem::ListOf(reward_.resources, reward_.bootstrap,
                                           events_.GetRewardRankClanUser(events_.ClanSeasonId(), rank))});
    return rows;
}

} // namespace brivane
