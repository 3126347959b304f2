/*
 * Asks for the clan board on Show and rebuilds the rows when ClanBoardReceived fires. The two
 * halves are not joined: a list that arrives at another time replaces the rows just the same.
 */
#include "social/leaderboard/PanelClanLeaderBoardUI.h"

#include "net/messages/CPacketHandler.h"
#include "social/clan/ClanInfoCls.h"
#include "social/clan/ClanLink.h"
#include "social/leaderboard/LeaderboardController.h"

namespace brivane {

PanelClanLeaderBoardUI::PanelClanLeaderBoardUI(const ViewServices& view, const Uses& uses,
                                               LeaderboardController& controller)
    : LeaderboardPanel(view, uses, controller) {
    scope_.Listen(uses.packets.leaderboard.ClanBoardReceived,
                  std::bind_front(&PanelClanLeaderBoardUI::UpdateClanLeaderboard, this));
}

void PanelClanLeaderBoardUI::Show() {
    controller_.RequestClanLeaderBoard();
}

void PanelClanLeaderBoardUI::ShowClanInfo(int clanId) {
    if (ReachesServer(uses_.user, uses_.message))
        uses_.packets.RequestClanInfoWithID(clanId);
}

void PanelClanLeaderBoardUI::UpdateClanLeaderboard(const std::vector<ClanInfo>& clans) {
    std::vector<ClanRow> rows;
    // The order received is the ranking, counted from 0, so the first clan gets rank 0 and the
    // second rank 1.
    for (int rank = 0; const ClanInfo& clan : clans)
        rows.push_back(RankedClanRow(uses_.bootstrap, rank++, clan, clan.TotalStar, uses_.myClan.clanId));
    clans_.Assign(std::move(rows));
}

} // namespace brivane
