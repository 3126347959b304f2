/*
 * Switches between three ranking panels by one tab index and keeps the page behind an unlock
 * check. Show refreshes the lock first and only then hands over to TopBarChangeTab, which stores
 * the index and shows the panel it picks. Nothing is loaded here; each panel asks for its own
 * lists.
 */
#include "social/leaderboard/LeaderboardUI.h"

#include "framework/user/UserController.h"
#include "social/widgets/ClickUserBubble.h"
#include "social/widgets/ServerValues.h"

namespace brivane {

LeaderboardUI::LeaderboardUI(const ViewServices& view, const LeaderboardPanel::Uses& tabs,
                             LeaderboardController& controller)
    : ViewModel(view),
      panelTournament(view, tabs, controller),
      panelLeaderBoard(view, tabs, controller),
      panelClanLeaderBoard(view, tabs, controller),
      tabs_(tabs) {}

void LeaderboardUI::Show() {
    CheckUnlock();
    if (!isLocked_)
        TopBarChangeTab(currentTab_);
}

void LeaderboardUI::Hide() {
    tabs_.bubble.Hide();
}

void LeaderboardUI::TopBarChangeTab(int index) {
    Set(currentTab_, index);
    if (LeaderboardPanel* panel = Panel())
        panel->Show();
}

QString LeaderboardUI::UnlockGuide() {
    return QString("Reach Level %1 to unlock Leaderboard").arg(GameGlobalConfig::LEADERBOARD_UNLOCK_LEVEL);
}

LeaderboardPanel* LeaderboardUI::Panel() {
    // The order is what a tab index means: 1 is the player board. An index with no entry gives
    // null, so TopBarChangeTab checks for it.
    const std::array<LeaderboardPanel*, 3> panels{&panelTournament, &panelLeaderBoard, &panelClanLeaderBoard};
    return EntryAt(panels, currentTab_).value_or(nullptr);
}

void LeaderboardUI::CheckUnlock() {
    Set(isLocked_, !tabs_.user.IsLeaderBoardUnlocked());
}

} // namespace brivane
