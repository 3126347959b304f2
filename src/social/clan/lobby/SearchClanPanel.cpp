/*
 * Searches for clans by name. The query is shortened as it is set, a press sends it when it is not
 * empty and the link is up, and the answer fills the list kept by the base class.
 */
#include "social/clan/lobby/SearchClanPanel.h"

#include "framework/notifications/NotificationPopup.h"
#include "framework/text/Helper.h"
#include "net/messages/CPacketHandler.h"
#include "social/clan/ClanLink.h"

namespace brivane {

SearchClanPanel::SearchClanPanel(const ViewServices& view, CPacketHandler& packets,
                                 const UserController& user, const Bootstrap& bootstrap,
                                 NotificationPopup& message)
    : ClanListPanel(view, packets, user, bootstrap, message) {
    scope_.Listen(packets.clan.SearchResultReceived, [this](const std::vector<ClanBasicInfoData>& clans) {
        UpdateClanList(clans);
        // The rows are replaced first, so the old results are gone before the message is shown.
        if (clans.empty())
            message_.Show("No clan found!");
    });
}

void SearchClanPanel::SetQuery(const QString& text) {
    Set(query_, Helper::Shorten(text, ClanTextLimits::kSearch));
}

void SearchClanPanel::OnClickSearchClan() {
    if (query_.isEmpty())
        message_.Show("No clan founded!");
    else if (ReachesServer(user_, message_))
        packets_.RequestSearchClanByNameClan(query_);
}

} // namespace brivane
