#pragma once

#include "framework/ui/ViewModel.h"

namespace brivane {

class ClickUserBubble;
class LeaderboardController;
class UserController;

/// One tab of the leaderboard page, which may have tabs of its own.
class LeaderboardPanel : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(int tab MEMBER currentTab_ NOTIFY changed)

public:
    LeaderboardPanel(const ViewServices& view, LeaderboardController& controller, ClickUserBubble& bubble,
                     const UserController& user)
        : ViewModel(view), controller_(controller), user_(user), bubble_(bubble) {}

    /// Asks for the list of the current tab.
    virtual void Show() = 0;
    Q_INVOKABLE void TopBarChangeTab(int index);
    Q_INVOKABLE void OnClickUser(const QString& userId, QPointF position);

protected:
    LeaderboardController& controller_;
    const UserController& user_;
    int currentTab_ = 0;

private:
    ClickUserBubble& bubble_;
};

} // namespace brivane
