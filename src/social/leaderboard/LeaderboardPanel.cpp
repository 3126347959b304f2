/*
 * Handles clicks shared by the leaderboard's tabs: `Show` runs after the tab is stored, and a
 * blank or own user id opens nothing.
 */
#include "social/leaderboard/LeaderboardPanel.h"

#include "framework/user/UserController.h"
#include "social/widgets/ClickUserBubble.h"

namespace brivane {

void LeaderboardPanel::TopBarChangeTab(int index) {
    Set(currentTab_, index);
    Show();
}

void LeaderboardPanel::OnClickUser(const QString& userId, QPointF position) {
    if (!userId.trimmed().isEmpty() && userId != uses_.user.UserId())
        uses_.bubble.Show(userId, ToVec2(position), false);
}

} // namespace brivane
