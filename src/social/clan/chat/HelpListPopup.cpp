#include "social/clan/chat/HelpListPopup.h"

#include "framework/notifications/NotificationPopup.h"
#include "framework/resources/GameResourceManager.h"
#include "net/messages/CPacketHandler.h"
#include "social/clan/ClanInfoCls.h"

namespace brivane {

HelpListPopup::HelpListPopup(Services& services, CPacketHandler& packets, const ClanInfoCls& myClan)
    : ZLBasePopUp(services), packets_(packets), myClan_(myClan) {
    scope_.Listen(packets.clan.HelpListReceived, std::bind_front(&HelpListPopup::SetListHelp, this));
    scope_.Listen(packets.clan.HelpReceived, [this](const ClanUserHelp& help) {
        listHelp_.Append({help.Id, help.RealName});
    });
    scope_.Listen(packets.clan.HelpTaken, std::bind_front(&HelpListPopup::TakeHelp, this));
}

void HelpListPopup::OnClickSendHelp(int helpId) {
    if (services_.resources.GetResourceQuantity(ResourceType::HEART) < services_.resources.MaxHeart())
        packets_.RequestUserTakeHelpClan(myClan_.clanId, helpId);
    else
        services_.message.Show("Heart is full!");
}

void HelpListPopup::SetListHelp(const std::vector<ClanUserHelp>& list) {
    std::vector<ItemUserHelpClan> rows;
    for (const ClanUserHelp& help : list)
        rows.push_back({help.Id, help.RealName});
    listHelp_.Assign(std::move(rows));
}

void HelpListPopup::TakeHelp(int helpId) {
    std::vector rows = listHelp_.Rows();
    if (const auto taken = std::ranges::find(rows, helpId, &ItemUserHelpClan::helpId); taken != rows.end())
        rows.erase(taken);
    listHelp_.Assign(std::move(rows));
}

} // namespace brivane
