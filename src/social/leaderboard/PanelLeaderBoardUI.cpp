/*
 * Keeps two player boards side by side, each filled by its own packet signal through the shared
 * Fill. Show asks only for the board of the current tab, while an answer for either is stored
 * whichever tab is open. The country heading is read again both on Show and with each country
 * board.
 */
#include "social/leaderboard/PanelLeaderBoardUI.h"

#include "framework/user/UserController.h"
#include "net/messages/CPacketHandler.h"
#include "social/leaderboard/LeaderboardController.h"

namespace brivane {

PanelLeaderBoardUI::PanelLeaderBoardUI(const ViewServices& view, const Uses& uses,
                                       LeaderboardController& controller)
    : LeaderboardPanel(view, uses, controller) {
    scope_.Listen(uses.packets.leaderboard.WorldBoardReceived,
                  [this](const auto& players) { Fill(world_, players); });
    scope_.Listen(uses.packets.leaderboard.CountryBoardReceived, [this](const auto& players) {
        Fill(country_, players);
        UpdateCountryName();
    });
}

void PanelLeaderBoardUI::Show() {
    UpdateCountryName();
    if (currentTab_ == 0)
        controller_.ConnectScoreWorldLeaderBoard();
    else if (currentTab_ == 1)
        controller_.ConnectScoreLocationLeaderBoard();
}

void PanelLeaderBoardUI::Fill(RowModel<RankingRow>& board, const std::vector<UserRankData>& players) {
    // An empty answer leaves the rows already shown in place.
    if (players.empty())
        return;
    std::vector<RankingRow> rows;
    for (const UserRankData& player : players) {
        rows.push_back(RankingRow::From(uses_.bootstrap, uses_.user, player));
        // From has already set a logo, so it is cleared afterwards.
        if (player.IsCollectionTitle == 1)
            rows.back().clan.logo.clear();
    }
    board.Assign(std::move(rows));
}

void PanelLeaderBoardUI::UpdateCountryName() {
    const QString name = uses_.user.CountryName();
    Set(countryName_, name.isEmpty() ? "Country" : name);
}

} // namespace brivane
