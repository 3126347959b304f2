/*
 * Shows a tournament in two tabs, the clan ranking and the player's own clan. Choosing a tab,
 * which Show also does, requests that tab's data and sets the loading state by whether an answer
 * is due. The answers come back through UpdateClanTournament and UpdateClanData.
 */
#include "social/clan/events/ClanTournamentPopup.h"

#include "framework/rewards/RewardItem.h"
#include "social/clan/events/ClanEvents.h"

namespace brivane {

namespace {

// Eight milestones make two pages of four.
constexpr int kPageSize = ClanEventConfig::kTournamentMilestoneCount / 2;

} // namespace

void ClanTournamentPopup::Show() {
    TopBarChangeTab(currentTab_);
    UpdateTimer();
    ZLBasePopUp::Show();
}

void ClanTournamentPopup::TopBarChangeTab(int index) {
    Set(currentTab_, index);
    Set(isLoading_, index == kMyClanTab ? events_.RequestClanInternal()
                                        : index == kRankingTab && events_.RequestListClanTournament());
}

void ClanTournamentPopup::UpdateClanTournament(const std::vector<ClanInfo>& clans, int myClanId) {
    std::vector<ClanRow> rows;
    for (int rank = 0; rank < std::ssize(clans); ++rank) {
        rows.push_back(
            RankedClanRow(reward_.bootstrap, rank, clans[rank], clans[rank].ClanRaceScore, myClanId));
        // Only the first reward of each rank fits the row's list; the rest are cut off.
        rows.back().rewards = RewardItem::ListOf(reward_.resources, reward_.bootstrap,
                                                 events_.GetRewardTopRankClanTournament(rank))
                                  .mid(0, 1);
    }
    clans_.Assign(std::move(rows));
    Set(isLoading_, false);
}

void ClanTournamentPopup::UpdateClanData(const ClanInternalData& data) {
    // Rows get their rank before the partition, so each keeps its place. The order within both
    // groups is kept, and two rosettes among five members put the separator at 2.
    std::vector rows = MemberRows(data.listUser);
    const auto others =
        std::ranges::stable_partition(rows, [](const auto& row) { return row.player.hasRosette; });
    separatorIndex_ = static_cast<int>(others.begin() - rows.begin());

    const auto me = std::ranges::find_if(rows, [](const auto& row) { return row.player.isMe; });
    const int myScore = me == rows.end() ? 0 : me->score;
    ShowStanding(std::move(rows), myScore);
}

void ClanTournamentPopup::UpdateMilestones() {
    constexpr int kLastOfFirstPage = kPageSize - 1;
    // The second page, milestones 4 to 7, appears only once milestone 3 is both reached and
    // claimed, so no open chest on the first page is hidden by it.
    const bool isFirstPageDone = events_.GetEventMilestoneRewardStatus(kLastOfFirstPage) == 1 &&
                                 score_ >= events_.GetPointRewardMilestoneInternal(kLastOfFirstPage);
    ShowTrack(isFirstPageDone ? kPageSize : 0, kPageSize, 1.0 / kPageSize);
}

} // namespace brivane
