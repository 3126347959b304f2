/*
 * Fills the weekly event's popup in stages: first the player's own clan name and logo, then the
 * event record with its members and race score. The last milestone sets the goal of the reward
 * track.
 */
#include "social/clan/events/ClanWeeklyEventPopup.h"

#include "framework/config/Bootstrap.h"
#include "social/clan/ClanInfoCls.h"
#include "social/clan/events/ClanEvents.h"

namespace brivane {

namespace {

constexpr double kSegment = 0.33;

} // namespace

void ClanWeeklyEventPopup::Show() {
    // The clan's own name and logo are known before its standing arrives.
    const ClanInfoCls& clan = events_.MyClan();
    // Only an empty name is filled in, so on reopening the popup keeps what the last record gave.
    if (clan.Exists() && clanName_.isEmpty()) {
        Set(clanName_, clan.clanName);
        Set(logo_, reward_.bootstrap.GetClanLogoSprite(clan.clanLogo));
    }
    Set(isLoading_, events_.RequestClanInternal());
    UpdateTimer();
    SetActive(true);
}

void ClanWeeklyEventPopup::UpdateEventInfo(const ClanInternalData& data) {
    clanName_ = data.clanInfo.ClanName;
    logo_ = reward_.bootstrap.GetClanLogoSprite(data.clanInfo.ClanLogo);
    ShowStanding(MemberRows(data.listUser), data.clanInfo.ClanRaceScore);
}

void ClanWeeklyEventPopup::UpdateMilestones() {
    ShowTrack(0, ClanEventConfig::kWeeklyMilestoneCount, kSegment);
}

int ClanWeeklyEventPopup::Goal() const {
    // Milestones count from 0, hence the minus one.
    return events_.GetPointRewardMilestoneInternal(ClanEventConfig::kWeeklyMilestoneCount - 1);
}

} // namespace brivane
