/*
 * Keeps the list of free hearts in step with the server and sends the player's requests to collect
 * them. Three packet signals feed listHelp_: a full list replaces it, a new gift is appended and a
 * confirmed collect removes its row. A click only records the id in collecting_ and sends the
 * request, so the row stays until the server answers through TakeHelp.
 */
#include "social/clan/chat/HelpListPopup.h"

#include "framework/notifications/NotificationPopup.h"
#include "framework/resources/GameResourceManager.h"
#include "net/messages/CPacketHandler.h"
#include "social/clan/ClanInfoCls.h"
#include "social/clan/ClanLink.h"

namespace brivane {

HelpListPopup::HelpListPopup(const ViewServices& view, CPacketHandler& packets, const ClanInfoCls& myClan,
                             const GameResourceManager& resources, const UserController& user,
                             NotificationPopup& message)
    : ZLBasePopUp(view),
      packets_(packets),
      myClan_(myClan),
      resources_(resources),
      user_(user),
      message_(message) {
    scope_.Listen(packets.clan.HelpListReceived, std::bind_front(&HelpListPopup::SetListHelp, this));
    scope_.Listen(packets.clan.HelpReceived, [this](const ClanUserHelp& help) {
        listHelp_.Append({help.Id, help.RealName});
    });
    scope_.Listen(packets.clan.HelpTaken, std::bind_front(&HelpListPopup::TakeHelp, this));
}

void HelpListPopup::OnClickSendHelp(int helpId) {
    // Hearts on their way count too: one that arrived above the cap would be used up and lost.
    const auto otherHeartsComing = std::ssize(collecting_) - collecting_.contains(helpId);
    if (resources_.GetResourceQuantity(ResourceType::HEART) + otherHeartsComing >= resources_.MaxHeart()) {
        message_.Show("Heart is full!");
        return;
    }
    // Nothing counts as on its way that was never sent.
    if (!ReachesServer(user_, message_))
        return;
    collecting_.insert(helpId);
    packets_.RequestUserTakeHelpClan(myClan_.clanId, helpId);
}

void HelpListPopup::SetListHelp(const std::vector<ClanUserHelp>& list) {
    collecting_.clear();
    std::vector<ItemUserHelpClan> rows;
    for (const ClanUserHelp& help : list)
        rows.push_back({help.Id, help.RealName});
    listHelp_.Assign(std::move(rows));
}

// Edits a copy of the rows and assigns it back; an id that is no longer listed removes nothing.
void HelpListPopup::TakeHelp(int helpId) {
    collecting_.erase(helpId);
    std::vector rows = listHelp_.Rows();
    if (const auto taken = std::ranges::find(rows, helpId, &ItemUserHelpClan::helpId); taken != rows.end())
        rows.erase(taken);
    listHelp_.Assign(std::move(rows));
}

} // namespace brivane
