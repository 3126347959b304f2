/*
 * Shapes the panel's two kinds of state for the views. Score, season text and bar width are
 * computed on each read and need changed to be emitted, while the three row models are owned here
 * and refilled in place. Clicks come in through the invokable methods, and server lists through
 * the private update methods.
 */
#pragma once

#include "framework/ui/RowModel.h"
#include "social/leaderboard/LeaderboardPanel.h"
#include "social/leaderboard/RankingRow.h"

namespace brivane {

struct UIRewardMilestone {
    Q_GADGET
    Q_PROPERTY(double offset MEMBER offset)
    Q_PROPERTY(QString score MEMBER score)
    Q_PROPERTY(QString chest MEMBER chest)
    Q_PROPERTY(bool isReady MEMBER isReady)

public:
    /// From the start of the bar.
    double offset = 0;
    QString score;
    QString chest;
    // Unclaimed, with its score reached.
    bool isReady = false;
};

struct UIHallOfFameItem {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariantList places MEMBER places)

public:
    // Not a property: it finds the card that further winners of the same season belong on.
    int seasonId = -1;
    QString title;
    /// Three `RankingRow`s.
    QVariantList places;
};

/// The player's tournament group with its three milestones, and the winners of past seasons.
class PanelTournamentUI final : public LeaderboardPanel {
    Q_OBJECT
    Q_PROPERTY(QString seasonText READ SeasonText NOTIFY changed)
    Q_PROPERTY(int myScore READ MyScore NOTIFY changed)
    Q_PROPERTY(double barLength READ BarLength CONSTANT)
    Q_PROPERTY(double barWidth READ BarWidth NOTIFY changed)
    Q_PROPERTY(QObject* milestones READ Milestones CONSTANT)
    /// The first three places; `ranking` holds the rest.
    Q_PROPERTY(QVariantList podium MEMBER podium_ NOTIFY changed)
    Q_PROPERTY(QObject* ranking READ Ranking CONSTANT)
    Q_PROPERTY(QObject* seasons READ Seasons CONSTANT)

public:
    PanelTournamentUI(const ViewServices& view, const Uses& uses, LeaderboardController& controller);

    void Show() override;
    // Takes over the controller's claim statuses; call it after those have changed.
    void UpdateSeason();
    // Ignores ids other than 1, 2 and 3.
    void ShowMilestoneClaimed(int rewardId);

    /// Claims the milestone when it is due, and otherwise shows what it holds.
    Q_INVOKABLE void OnClickMilestone(int rewardId, QPointF position);
    Q_INVOKABLE void OnClickChest(int rank, QPointF position);

    QString SeasonText() const;
    int MyScore() const;
    static double BarLength() { return 810; }
    double BarWidth() const;
    RowModel<UIRewardMilestone>* Milestones() { return &milestones_; }
    RowModel<RankingRow>* Ranking() { return &ranking_; }
    RowModel<UIHallOfFameItem>* Seasons() { return &seasons_; }

private:
    void UpdateRankTournament(const std::vector<UserRankData>& players);
    void UpdateHistoryTournament(const std::vector<UserRankData>& winners);
    void UpdateMilestones();
    RankingRow VacantRow(int rank) const;
    int MilestoneScore(int index) const;

    // Claim status by milestone, 0 for unclaimed and 1 for claimed. It is a copy, so marking a
    // claim here leaves the controller's own status alone.
    std::array<int, 3> shownStatus_{};
    RowModel<UIRewardMilestone> milestones_;
    // Holds three `RankingRow`s from construction on, so places can be set by index.
    QVariantList podium_;
    RowModel<RankingRow> ranking_;
    RowModel<UIHallOfFameItem> seasons_;
};

} // namespace brivane
