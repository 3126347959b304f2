/*
 * Offers two row models that live as long as the panel and are refilled in place, so views can
 * hold them as CONSTANT properties.
 */
#pragma once

#include "framework/ui/RowModel.h"
#include "social/leaderboard/LeaderboardPanel.h"
#include "social/leaderboard/RankingRow.h"

namespace brivane {

/// The best players of the world, and of the player's country.
class PanelLeaderBoardUI final : public LeaderboardPanel {
    Q_OBJECT
    Q_PROPERTY(QObject* world READ World CONSTANT)
    Q_PROPERTY(QObject* country READ Country CONSTANT)
    Q_PROPERTY(QString countryName MEMBER countryName_ NOTIFY changed)

public:
    PanelLeaderBoardUI(const ViewServices& view, const Uses& uses, LeaderboardController& controller);

    void Show() override;

    RowModel<RankingRow>* World() { return &world_; }
    RowModel<RankingRow>* Country() { return &country_; }

private:
    // Replaces all rows of `board`, or none of them when `players` is empty.
    void Fill(RowModel<RankingRow>& board, const std::vector<UserRankData>& players);
    void UpdateCountryName();

    RowModel<RankingRow> world_;
    RowModel<RankingRow> country_;
    // UpdateCountryName sets it to "Country" while the user has none.
    QString countryName_;
};

} // namespace brivane
