#pragma once

#include "social/leaderboard/PanelClanLeaderBoardUI.h"
#include "social/leaderboard/PanelLeaderBoardUI.h"
#include "social/leaderboard/PanelTournamentUI.h"

namespace brivane {

/// The home screen's leaderboard page, with its three tabs.
class LeaderboardUI final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool locked MEMBER isLocked_ NOTIFY changed)
    Q_PROPERTY(QString unlockGuide READ UnlockGuide CONSTANT)
    Q_PROPERTY(bool loading MEMBER isLoading_ NOTIFY changed)
    Q_PROPERTY(int tab MEMBER currentTab_ NOTIFY changed)
    Q_PROPERTY(QObject* panel READ Panel NOTIFY changed)

public:
    /// `tabs` builds the three tabs, and the page shows the bubble and reads the player's level from it.
    LeaderboardUI(const ViewServices& view, const LeaderboardPanel::Uses& tabs,
                  LeaderboardController& controller);

    void Start() { CheckUnlock(); }
    void Show();
    void Hide();
    Q_INVOKABLE void TopBarChangeTab(int index);
    void ToggleLoading(bool isLoading) { Set(isLoading_, isLoading); }

    static QString UnlockGuide();
    LeaderboardPanel* Panel();

    PanelTournamentUI panelTournament;
    PanelLeaderBoardUI panelLeaderBoard;
    PanelClanLeaderBoardUI panelClanLeaderBoard;

private:
    void CheckUnlock();

    const LeaderboardPanel::Uses tabs_;
    bool isLocked_ = true;
    bool isLoading_ = false;
    int currentTab_ = 0;
};

} // namespace brivane
