/*
 * Turns clan records into rows for the view, and asks the server for a clan's full record when its
 * row is clicked.
 */
#include "social/clan/lobby/ClanListPanel.h"

#include "framework/config/Bootstrap.h"
#include "net/messages/CPacketHandler.h"
#include "social/clan/ClanLink.h"

namespace brivane {

void ClanListPanel::UpdateClanList(const std::vector<ClanBasicInfoData>& clans) {
    std::vector<ClanRow> rows;
    for (const ClanBasicInfoData& clan : clans)
        rows.push_back({.clanId = clan.clanId,
                        .name = clan.clanName,
                        .logo = bootstrap_.GetClanLogoSprite(clan.logoId),
                        .members = ClanCapacityText(clan.memberCount)});
    clans_.Assign(std::move(rows));
    // `empty` depends on both the rows and this flag, so `changed` is sent once both are set.
    isAwaited_ = false;
    emit changed();
}

void ClanListPanel::OnClickView(int clanId) {
    if (ReachesServer(user_, message_))
        packets_.RequestClanInfoWithID(clanId);
}

} // namespace brivane
