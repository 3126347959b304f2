/*
 * Holds the state of the current clan season and routes it between the server, the home buttons
 * and the popups. Season info and claim statuses are stored in season_, after which
 * OnSeasonChanged refreshes the matching popup and the buttons. Popups ask for standings through
 * RequestStanding, limited by two flags that an answer clears and ResetCoolDowns sets again.
 * Rewards are paid only when a grant message arrives; a claim by itself changes nothing here.
 */
#include "social/clan/events/ClanEvents.h"

#include "framework/config/Bootstrap.h"
#include "framework/config/ConfigNode.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/rewards/RewardPopups.h"
#include "framework/text/GlobalFunction.h"
#include "framework/text/TimeUtils.h"
#include "framework/user/UserController.h"
#include "net/messages/CPacketHandler.h"
#include "social/clan/ClanInfoCls.h"
#include "social/widgets/ServerValues.h"

namespace brivane {

namespace {

/// How long the rank rewards wait after an event's end.
constexpr std::chrono::days kClaimPeriod{2};

} // namespace

// The popups receive *this while it is still being built. config_ and season_ are declared before
// them and so are already initialised; keep that order. The same holds for the two buttons, which
// the timer's callback writes to.
ClanEvents::ClanEvents(const ViewServices& view, const ProgressServices& progress,
                       const RewardServices& reward, CPacketHandler& packets, const ClanInfoCls& myClan,
                       NotificationPopup& message)
    : progress_(progress),
      reward_(reward),
      packets_(packets),
      message_(message),
      myClan_(myClan),
      config_(ClanEventConfig::FromConfig(ConfigNode::Load("config/clan_events.json"))),
      btnClanEvent_(view, progress.homeMenu, "ClanEventButton", "art/clan/weekly", {MenuSide::Right, 6}),
      btnClanTournament_(view, progress.homeMenu, "ClanTournamentButton", "art/clan/tournament",
                         {MenuSide::Right, 7}),
      buttonTimer_(view.scheduler, progress.clock, GlobalFunction::ToReadableString,
                   [this](const QString& text) {
                       btnClanEvent_.SetCaption(text);
                       btnClanTournament_.SetCaption(text);
                   }),
      popupClanEventInternal_(view, *this, progress, reward),
      popupClanTournament_(view, *this, progress, reward),
      popupClanTournamentComplete_(view, reward.resources, reward.bootstrap),
      scope_(view.scheduler) {
    for (MenuButton* button : {&btnClanEvent_, &btnClanTournament_})
        scope_.Listen(button->Clicked, [this] { OnClickClanTournament(); });
    ListenToServer();
}

// Opens both requests again at a fixed interval, so a popup reopened in between shows the standing
// it already has.
void ClanEvents::Start() {
    scope_.Every(GameGlobalConfig::TIME_REQUEST_CLAN_EVENT, [this] { ResetCoolDowns(); });
}

void ClanEvents::ResetCoolDowns() {
    isRequestClanTournament_ = true;
    isRequestClanEventInternal_ = true;
}

bool ClanEvents::RequestClanInternal() {
    return RequestStanding(isRequestClanEventInternal_, &CPacketHandler::RequestClanInternal);
}

bool ClanEvents::RequestListClanTournament() {
    return RequestStanding(isRequestClanTournament_, &CPacketHandler::RequestListClanTournament);
}

void ClanEvents::RequestClaimRewardMilestoneClanTournament() {
    packets_.RequestClaimRewardMilestoneClanTournament(myClan_.clanId);
}

// Each index falls back on its own: the server's points first, then the config, then 0. If the
// server sends only {50} and the config holds {40, 80, 120}, index 0 gives 50 and index 1 gives
// 80.
int ClanEvents::GetPointRewardMilestoneInternal(int index) const {
    const auto& configured =
        ClanSeasonId() != 0 ? config_.tournamentMilestones : config_.weeklyEventMilestones;
    return EntryAt(season_.PointReward, index).value_or(EntryAt(configured, index).value_or(0));
}

int ClanEvents::GetEventMilestoneRewardStatus(int index) const {
    return EntryAt(season_.ClaimRewardMilestoneInternal, index).value_or(0);
}

// The season comes from the caller, so a grant is paid by the season it names, even if season_ has
// moved on.
RewardData ClanEvents::GetRewardMilestone(int seasonId, int index) const {
    const auto& rewards =
        seasonId <= 0 ? config_.weeklyEventMilestoneReward : config_.tournamentMilestoneReward;
    return EntryAt(rewards, index).value_or(RewardData());
}

// Members are paid by rank only in the weekly event; a season above 0 gives an empty reward
// whatever the index.
RewardData ClanEvents::GetRewardRankClanUser(int seasonId, int index) const {
    const auto reward = EntryAt(config_.weeklyEventTopReward, index);
    return seasonId <= 0 && reward ? RewardData{*reward} : RewardData();
}

RewardData ClanEvents::GetRewardTopRankClanTournament(int index) const {
    return EntryAt(config_.tournamentTopReward, index).value_or(RewardData());
}

RewardData ClanEvents::GetMilestonePreview(int index) const {
    const auto& rewards =
        ClanSeasonId() != 0 ? config_.tournamentMilestoneReward : config_.weeklyEventMilestoneReward;
    return EntryAt(rewards, index).value_or(RewardData());
}

void ClanEvents::ListenToServer() {
    ClanSignals& server = packets_.clan;
    scope_.Listen(server.LevelCounted, [this] { ResetCoolDowns(); });
    scope_.Listen(server.TournamentInfoReceived, [this](const ClanTournamentInfo& season) {
        // Replaces the whole record, claim statuses included.
        season_ = season;
        OnSeasonChanged();
    });
    scope_.Listen(server.ClaimStatusReceived,
                  std::bind_front(&ClanEvents::SetStatusClaimRewardClanTournament, this));
    scope_.Listen(server.InternalDataReceived, std::bind_front(&ClanEvents::ProcessClanInternal, this));
    scope_.Listen(server.TournamentClansReceived, [this](const std::vector<ClanInfo>& clans) {
        popupClanTournament_.UpdateClanTournament(clans, myClan_.clanId);
        // The flag is cleared by the answer and not by the request, so a request that got no
        // answer can be sent again.
        isRequestClanTournament_ = false;
    });
    scope_.Listen(server.MilestonesGranted, std::bind_front(&ClanEvents::ReceiveMilestoneReward, this));
    scope_.Listen(server.TopRewardGranted, std::bind_front(&ClanEvents::ReceiveClanTopReward, this));
}

void ClanEvents::OnClickClanTournament() {
    if (!progress_.user.IsLogined) {
        qInfo("You are not logged in");
        return;
    }
    if (!myClan_.Exists()) {
        message_.Show("Not yet in clan");
        return;
    }
    SeasonPopup().Show();
    // Rank rewards are requested by opening the popup after the end, while at least one of the two
    // is unclaimed. The grant then arrives through TopRewardGranted.
    if (season_.ETime < TimeUtils::Now(progress_.clock) && CanClaimRewardRankClanTournament())
        packets_.RequestGetRewardTopClanTournament(myClan_.clanId);
}

void ClanEvents::SetStatusClaimRewardClanTournament(int clanRank, int memberRank,
                                                    const std::vector<int>& milestones) {
    season_.ClaimRewardRankClanTournament = clanRank;
    season_.ClaimRewardRankUserInternal = memberRank;
    season_.ClaimRewardMilestoneInternal = milestones;
    OnSeasonChanged();
}

// season_ must be updated before this call, because it decides which popup is refreshed and which
// button is shown.
void ClanEvents::OnSeasonChanged() {
    SeasonPopup().UpdateMilestones();
    CheckShowClanEvent();
}

// The buttons outlast the event so that rank rewards can still be collected: an end on Monday noon
// keeps them until Wednesday noon. They go earlier once both rank rewards are claimed. The season
// id admits one button at most, and the config can switch off either.
void ClanEvents::CheckShowClanEvent() {
    const bool isOpen = progress_.user.IsLogined && progress_.user.IsClanUnlocked() &&
                        season_.ETime >= TimeUtils::Now(progress_.clock) - kClaimPeriod &&
                        CanClaimRewardRankClanTournament();
    btnClanEvent_.SetActive(isOpen && ClanSeasonId() <= 0 && config_.enableClanEvent);
    btnClanTournament_.SetActive(isOpen && ClanSeasonId() > 0 && config_.enableClanTournament);
    buttonTimer_.Restart(season_.ETime);
}

// The data carries no season of its own here, so the current season id decides which popup reads
// it.
void ClanEvents::ProcessClanInternal(const ClanInternalData& data) {
    if (ClanSeasonId() < 1)
        popupClanEventInternal_.UpdateEventInfo(data);
    else
        popupClanTournament_.UpdateClanData(data);
    isRequestClanEventInternal_ = false;
}

// Merges the chests of all granted milestones, so that claiming milestones 0 and 1 together opens
// one chest holding both rewards. An index without a reward adds nothing.
void ClanEvents::ReceiveMilestoneReward(int seasonId, const std::vector<int>& milestones) {
    std::vector<ResourceReward> rewards;
    for (const int milestone : milestones) {
        const RewardData chest = GetRewardMilestone(seasonId, milestone);
        std::ranges::copy(chest.Rewards(), std::back_inserter(rewards));
    }
    GrantInChest(std::move(rewards), 0);
}

// Ranks count from 1 and reward lists from 0, so event rank 3 pays entry 2. A rank of 0 means
// there is nothing to grant. The tournament popup opens even when its rank has no reward, as it
// also announces the rank.
void ClanEvents::ReceiveClanTopReward(int seasonId, int eventRank, int tournamentRank) {
    if (eventRank > 0)
        GrantInChest(GetRewardRankClanUser(seasonId, eventRank - 1), eventRank - 1);
    if (tournamentRank > 0) {
        const RewardData rewards = GetRewardTopRankClanTournament(tournamentRank - 1);
        reward_.resources.ReceiveResourceReward(rewards, false, false);
        popupClanTournamentComplete_.InitPopup(tournamentRank, myClan_.clanLogo, rewards);
    }
}

// Pays first and then shows the chest, so the payment doesn't wait for the player to close
// anything. Empty rewards open no chest.
void ClanEvents::GrantInChest(const RewardData& rewards, int chestId) {
    if (rewards.Count() == 0)
        return;
    reward_.resources.ReceiveResourceReward(rewards, false, false);
    reward_.rewards.ShowChestReward(rewards, false, ChestType::Race, chestId);
}

// During the cooldown nothing is sent and false comes back, so the popup doesn't wait and keeps
// its last standing. Without a login or a clan nothing is sent either, but the result is true.
bool ClanEvents::RequestStanding(bool isAllowed, void (CPacketHandler::*request)(int)) {
    if (!progress_.user.IsLogined || !myClan_.Exists())
        return true;
    if (isAllowed)
        (packets_.*request)(myClan_.clanId);
    return isAllowed;
}

// 0 means unclaimed; one open reward, the clan's or the member's, is enough.
bool ClanEvents::CanClaimRewardRankClanTournament() const {
    return season_.ClaimRewardRankClanTournament == 0 || season_.ClaimRewardRankUserInternal == 0;
}

ClanEventPopup& ClanEvents::SeasonPopup() {
    if (ClanSeasonId() != 0)
        return popupClanTournament_;
    return popupClanEventInternal_;
}

} // namespace brivane
