/*
 * Runs a panel whose first tab shows a tournament group with its milestones and whose second shows
 * past winners. Show requests the data of the open tab, and the lists come back through
 * RankingReceived and HistoryReceived. Season data stays in the controller and is read when
 * needed; only the claim statuses are copied, into shownStatus_, by UpdateSeason. Changes to the
 * ranking, the season or a claim end in UpdateMilestones, which rebuilds the milestone list and
 * emits changed.
 */
#include "social/leaderboard/PanelTournamentUI.h"

#include "engine/Random.h"
#include "engine/Saturate.h"
#include "framework/config/Bootstrap.h"
#include "framework/rewards/RewardPopups.h"
#include "framework/text/GlobalFunction.h"
#include "framework/text/StringFormatCls.h"
#include "net/messages/CPacketHandler.h"
#include "social/leaderboard/LeaderboardController.h"
#include "social/widgets/ServerValues.h"

namespace brivane {

namespace {

constexpr int kPodiumSize = 3;
constexpr int kMinPlaces = 10;
constexpr int kVacantFrameCount = 5;
/// The score that the bar stands for until the server has named the milestones.
constexpr int kUnknownMilestoneScore = 18000;
constexpr double kMilestoneSpan = 850;
constexpr double kLastMilestoneOffset = 785;

QVariantList VacantPodium() {
    return QVariantList(kPodiumSize, QVariant::fromValue(RankingRow()));
}

QString ChestForRank(const Bootstrap& bootstrap, int rank) {
    if (rank < 0 || rank >= 20)
        return {};
    // Ranks 0, 1 and 2 take sprites 2, 1 and 0; ranks 3 to 9 share sprite 3, and 10 to 19 share
    // sprite 4.
    return bootstrap.rewardChestSprites[rank < kPodiumSize ? 2 - rank : rank < 10 ? 3 : 4];
}

} // namespace

PanelTournamentUI::PanelTournamentUI(const ViewServices& view, const Uses& uses,
                                     LeaderboardController& controller)
    : LeaderboardPanel(view, uses, controller), podium_(VacantPodium()) {
    scope_.Listen(uses.packets.leaderboard.RankingReceived,
                  std::bind_front(&PanelTournamentUI::UpdateRankTournament, this));
    scope_.Listen(uses.packets.leaderboard.HistoryReceived,
                  std::bind_front(&PanelTournamentUI::UpdateHistoryTournament, this));
}

void PanelTournamentUI::Show() {
    if (currentTab_ == 0) {
        controller_.RequestGetRankTournament(false);
        controller_.RequestGetRewardTopOldSeason();
    } else if (currentTab_ == 1) {
        controller_.RequestGetHistoryTournament();
    }
}

void PanelTournamentUI::UpdateSeason() {
    // Overwrites what ShowMilestoneClaimed has marked, so from here on the bar shows the
    // controller's statuses again.
    std::copy_n(controller_.Tournament().rewardStatus.begin(), shownStatus_.size(), shownStatus_.begin());
    UpdateMilestones();
}

void PanelTournamentUI::ShowMilestoneClaimed(int rewardId) {
    if (rewardId < 1 || rewardId > std::ssize(shownStatus_))
        return;
    // Ids count from 1 and the statuses from 0, so id 3 marks entry 2. Only the shown copy
    // changes; OnClickMilestone goes by the controller's statuses.
    shownStatus_[rewardId - 1] = 1;
    UpdateMilestones();
}

void PanelTournamentUI::OnClickMilestone(int rewardId, QPointF position) {
    if (controller_.Tournament().rewardStatus.at(rewardId - 1) == 0 &&
        MyScore() >= MilestoneScore(rewardId - 1))
        controller_.RequestGetMileRewardTournament(rewardId);
    else
        uses_.rewards.ShowChestInfo(ToVec2(position), controller_.rewards.GetRewardMileData(rewardId));
}

// `rank` counts from 0 but the reward table from 1, so rank 0 opens the reward for first place.
// The saturating add keeps INT_MAX from overflowing.
void PanelTournamentUI::OnClickChest(int rank, QPointF position) {
    uses_.rewards.ShowChestInfo(ToVec2(position),
                                controller_.rewards.GetRewardTopTournament(SaturatingAdd(rank, 1)));
}

QString PanelTournamentUI::SeasonText() const {
    const TournamentInfo& tournament = controller_.Tournament();
    if (tournament.secondsRemaining <= 0)
        return "Season finished";
    if (tournament.seasonId < 0)
        return "No Season";
    // Worked out in double, since the cap of 2147483647 seconds times 1000 would overflow an int.
    const double milliseconds = std::min<double>(tournament.secondsRemaining, INT_MAX) * 1000;
    return GlobalFunction::ToReadableString(TimeSpan{static_cast<TimeSpan::rep>(milliseconds)});
}

int PanelTournamentUI::MyScore() const {
    return controller_.MyScoreTournament();
}

double PanelTournamentUI::BarWidth() const {
    // The bar is measured against the third milestone, and against 18000 while there is no season.
    return ShareOfWay(MyScore(), 0, MilestoneScore(2)) * BarLength();
}

void PanelTournamentUI::UpdateRankTournament(const std::vector<UserRankData>& players) {
    std::vector<RankingRow> rows;
    for (const UserRankData& player : players) {
        rows.push_back(RankingRow::From(uses_.bootstrap, uses_.user, player));
        rows.back().chest = ChestForRank(uses_.bootstrap, player.Rank);
    }
    // With 7 players the added rows get ranks 7, 8 and 9. Filling up to 10 also makes sure that
    // the podium below has its three rows.
    while (rows.size() < kMinPlaces)
        rows.push_back(VacantRow(static_cast<int>(rows.size())));

    for (int step = 0; step < kPodiumSize; ++step)
        podium_[step] = QVariant::fromValue(rows[step]);
    ranking_.Assign({rows.begin() + kPodiumSize, rows.end()});
    // Emits changed, which also announces the new podium_.
    UpdateMilestones();
}

void PanelTournamentUI::UpdateHistoryTournament(const std::vector<UserRankData>& winners) {
    std::vector<UIHallOfFameItem> cards;
    for (const UserRankData& winner : winners) {
        auto card = std::ranges::find(cards, winner.SeasonId, &UIHallOfFameItem::seasonId);
        // insert can move the vector's storage, so the iterator it returns replaces the old one.
        if (card == cards.end())
            card = cards.insert(card,
                                {winner.SeasonId, QString("Season %1").arg(winner.SeasonId), VacantPodium()});
        // Unlike everywhere else, the server counts these ranks from 1.
        if (winner.Rank >= 1 && winner.Rank <= kPodiumSize)
            card->places[winner.Rank - 1] =
                QVariant::fromValue(RankingRow::From(uses_.bootstrap, uses_.user, winner));
    }
    seasons_.Assign(std::move(cards));
}

void PanelTournamentUI::UpdateMilestones() {
    std::vector<UIRewardMilestone> chests;
    // Without a season the loop does not run, and the milestone list is emptied.
    for (int i = 0; i < std::ssize(shownStatus_) && controller_.Tournament().seasonId >= 0; ++i) {
        const int score = MilestoneScore(i);
        chests.push_back(
            {.offset =
                 i == 2 ? kLastMilestoneOffset : ShareOfWay(score, 0, MilestoneScore(2)) * kMilestoneSpan,
             .score = StringFormatCls::DamageNumberFormat(score),
             .chest = EntryAt(controller_.rewards.milestoneSprites, shownStatus_[i]).value_or(QString()),
             .isReady = shownStatus_[i] == 0 && MyScore() >= score});
    }
    milestones_.Assign(std::move(chests));
    // Season text, score and bar width are worked out on read, so this signal is what makes views
    // fetch them again.
    emit changed();
}

RankingRow PanelTournamentUI::VacantRow(int rank) const {
    return {.rank = rank,
            .place = RankPlace::Of(uses_.bootstrap, rank),
            .player = {.name = rank < kPodiumSize ? "Finding Opponents" : "Finding Opponent",
                       .frameId = uses_.decorationRandom.Range(0, kVacantFrameCount)}};
}

int PanelTournamentUI::MilestoneScore(int index) const {
    const TournamentInfo& tournament = controller_.Tournament();
    return tournament.seasonId < 0 ? kUnknownMilestoneScore : tournament.milestoneScores.at(index);
}

} // namespace brivane
