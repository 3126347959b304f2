#include "social/clan/lobby/SearchClanPanel.h"

#include "framework/notifications/NotificationPopup.h"
#include "framework/text/Helper.h"
#include "net/messages/CPacketHandler.h"

namespace brivane {

SearchClanPanel::SearchClanPanel(Services& services, CPacketHandler& packets)
    : ClanListPanel(services, packets), services_(services) {
    scope_.Listen(packets.clan.SearchResultReceived, [this](const std::vector<ClanBasicInfoData>& clans) {
        UpdateClanList(clans);
        if (clans.empty())
            services_.message.Show("No clan found!");
    });
}

void SearchClanPanel::SetQuery(const QString& text) {
    Set(query_, Helper::Shorten(text, ClanTextLimits::kSearch));
}

void SearchClanPanel::OnClickSearchClan() {
    if (query_.isEmpty())
        services_.message.Show("No clan founded!");
    else
        packets_.RequestSearchClanByNameClan(query_);
}

} // namespace brivane
