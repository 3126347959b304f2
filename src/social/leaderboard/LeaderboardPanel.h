#pragma once

#include "framework/ui/ViewModel.h"

namespace brivane {

struct Services;
class CPacketHandler;
class ClickUserBubble;
class LeaderboardController;

/// One tab of the leaderboard page, which may have tabs of its own.
class LeaderboardPanel : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(int tab MEMBER currentTab_ NOTIFY changed)

protected:
    /// The whole framework, until this view model takes by name the parts it uses.
    Services& services_;

public:
    LeaderboardPanel(Services& services, LeaderboardController& controller, ClickUserBubble& bubble)
        : ViewModel(services), services_(services), controller_(controller), bubble_(bubble) {}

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
