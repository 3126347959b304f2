#pragma once

#include "framework/ui/ViewModel.h"
#include "social/clan/PlayerPanelServices.h"

namespace brivane {

class LeaderboardController;
class Random;
class RewardPopups;

/// One tab of the leaderboard page, which may have tabs of its own.
class LeaderboardPanel : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(int tab MEMBER currentTab_ NOTIFY changed)

public:
    /// What the tabs ask the server and draw with; each reads the parts it shows.
    struct Uses : PlayerPanelServices {
        RewardPopups& rewards;
        /// Only the tournament's vacant places' frames.
        Random& decorationRandom;
    };

    LeaderboardPanel(const ViewServices& view, const Uses& uses, LeaderboardController& controller)
        : ViewModel(view), uses_(uses), controller_(controller) {}

    /// Asks for the list of the current tab.
    virtual void Show() = 0;
    Q_INVOKABLE void TopBarChangeTab(int index);
    Q_INVOKABLE void OnClickUser(const QString& userId, QPointF position);

protected:
    const Uses uses_;
    LeaderboardController& controller_;
    int currentTab_ = 0;
};

} // namespace brivane
