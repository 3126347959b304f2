#include "social/leaderboard/LeaderboardUI.h"

#include "framework/user/UserController.h"
#include "social/widgets/ClickUserBubble.h"
#include "social/widgets/ServerValues.h"

namespace brivane {

LeaderboardUI::LeaderboardUI(const ViewServices& view, CPacketHandler& packets,
                             LeaderboardController& controller, const ClanInfoCls& myClan,
                             ClickUserBubble& bubble, const UserController& user, const Bootstrap& bootstrap,
                             NotificationPopup& message, RewardPopups& rewards, Random& decorationRandom)
    : ViewModel(view),
      panelTournament(view, packets, controller, bubble, user, bootstrap, rewards, decorationRandom),
      panelLeaderBoard(view, packets, controller, bubble, user, bootstrap),
      panelClanLeaderBoard(view, packets, controller, bubble, myClan, user, bootstrap, message),
      bubble_(bubble),
      user_(user) {}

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
