#include "social/leaderboard/LeaderboardUI.h"

#include "framework/user/UserController.h"
#include "social/widgets/ClickUserBubble.h"
#include "social/widgets/ServerValues.h"

namespace brivane {

LeaderboardUI::LeaderboardUI(const ViewServices& view, const Uses& uses, LeaderboardController& controller)
    : ViewModel(view),
      panelTournament(view, uses.packets, controller, uses.bubble, uses.user, uses.bootstrap, uses.rewards,
                      uses.decorationRandom),
      panelLeaderBoard(view, uses.packets, controller, uses.bubble, uses.user, uses.bootstrap),
      panelClanLeaderBoard(view, uses.packets, controller, uses.bubble, uses.myClan, uses.user,
                           uses.bootstrap, uses.message),
      bubble_(uses.bubble),
      user_(uses.user) {}

void LeaderboardUI::Show() {
    CheckUnlock();
    if (!isLocked_)
        TopBarChangeTab(currentTab_);
}

void LeaderboardUI::Hide() {
    bubble_.Hide();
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
    const std::array<LeaderboardPanel*, 3> panels{&panelTournament, &panelLeaderBoard, &panelClanLeaderBoard};
    return EntryAt(panels, currentTab_).value_or(nullptr);
}

void LeaderboardUI::CheckUnlock() {
    Set(isLocked_, !user_.IsLeaderBoardUnlocked());
}

} // namespace brivane
