#include "social/leaderboard/PanelClanLeaderBoardUI.h"

#include "net/messages/CPacketHandler.h"
#include "social/clan/ClanInfoCls.h"
#include "social/clan/ClanLink.h"
#include "social/leaderboard/LeaderboardController.h"

namespace brivane {

PanelClanLeaderBoardUI::PanelClanLeaderBoardUI(const ViewServices& view, CPacketHandler& packets,
                                               LeaderboardController& controller, ClickUserBubble& bubble,
                                               const ClanInfoCls& myClan, const UserController& user,
                                               const Bootstrap& bootstrap, NotificationPopup& message)
    : LeaderboardPanel(view, controller, bubble, user),
      packets_(packets),
      myClan_(myClan),
      bootstrap_(bootstrap),
      message_(message) {
    scope_.Listen(packets.leaderboard.ClanBoardReceived,
                  std::bind_front(&PanelClanLeaderBoardUI::UpdateClanLeaderboard, this));
}

void PanelClanLeaderBoardUI::Show() {
    controller_.RequestClanLeaderBoard();
}

void PanelClanLeaderBoardUI::ShowClanInfo(int clanId) {
    if (ReachesServer(user_, message_))
        packets_.RequestClanInfoWithID(clanId);
}

void PanelClanLeaderBoardUI::UpdateClanLeaderboard(const std::vector<ClanInfo>& clans) {
    std::vector<ClanRow> rows;
    for (int rank = 0; const ClanInfo& clan : clans)
        rows.push_back(RankedClanRow(bootstrap_, rank++, clan, clan.TotalStar, myClan_.clanId));
    clans_.Assign(std::move(rows));
}

} // namespace brivane
