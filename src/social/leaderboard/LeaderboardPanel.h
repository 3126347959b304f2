#pragma once

#include "framework/ui/ViewModel.h"

namespace brivane {

class CPacketHandler;
class ClickUserBubble;
class LeaderboardController;

/// One tab of the leaderboard page, which may have tabs of its own.
class LeaderboardPanel : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(int tab MEMBER currentTab_ NOTIFY changed)

public:
    LeaderboardPanel(Services& services, LeaderboardController& controller, ClickUserBubble& bubble)
        : ViewModel(services), controller_(controller), bubble_(bubble) {}

    /// Asks for the list of the current tab.
    virtual void Show() = 0;
    Q_INVOKABLE void TopBarChangeTab(int index);
    Q_INVOKABLE void OnClickUser(const QString& userId, QPointF position);

protected:
    LeaderboardController& controller_;
    int currentTab_ = 0;

private:
    ClickUserBubble& bubble_;
};

} // namespace brivane
