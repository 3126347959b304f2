/*
 * Presents ranked clans as a row model that the panel owns for its whole life; new boards replace
 * the rows and not the model, so its property can be CONSTANT.
 */
#pragma once

#include "framework/ui/RowModel.h"
#include "social/leaderboard/LeaderboardPanel.h"
#include "social/widgets/ClanRow.h"

namespace brivane {

class PanelClanLeaderBoardUI final : public LeaderboardPanel {
    Q_OBJECT
    Q_PROPERTY(QObject* clans READ Clans CONSTANT)

public:
    PanelClanLeaderBoardUI(const ViewServices& view, const Uses& uses, LeaderboardController& controller);

    void Show() override;
    Q_INVOKABLE void ShowClanInfo(int clanId);

    RowModel<ClanRow>* Clans() { return &clans_; }

private:
    void UpdateClanLeaderboard(const std::vector<ClanInfo>& clans);

    RowModel<ClanRow> clans_;
};

} // namespace brivane
