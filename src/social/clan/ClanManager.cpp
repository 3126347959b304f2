#include "social/clan/ClanManager.h"

#include "framework/Services.h"
#include "framework/config/GameGlobalConfig.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/user/UserController.h"
#include "net/messages/CPacketHandler.h"

#include <utility>

namespace brivane {

namespace {

constexpr int kCoinsForHelping = 10;

} // namespace

ClanManager::ClanManager(Services& services, CPacketHandler& packets, ClickUserBubble& bubble)
    : popupClanHelpList(services, packets, myClan_, services.resources, services.user, services.message),
      popupClanInfo(services, packets, myClan_, bubble, services.user, services.bootstrap, services.message,
                    services.home),
      clanUI(services, packets, *this, services.app, services.save, services.clock, services.user,
             services.resources, services.bootstrap, services.message),
      events(services, packets, myClan_, services.homeMenu, services.user, services.clock, services.resources,
             services.bootstrap, services.rewards, services.message),
      user_(services.user),
      resources_(services.resources),
      packets_(packets),
      scope_(services.scheduler) {
    ListenToServer();
}

void ClanManager::Start() {
    clanUI.Start();
    events.Start();
    CheckClan();
    scope_.Every(GameGlobalConfig::TIME_REQUEST_CLAN, [this] { CheckClan(); });
}

void ClanManager::RequestClan(bool isNow) {
    if (!isRequestClan_ && !isNow)
        return;
    if (!user_.IsLogined)
        return;
    clanUI.ShowLoading();
    packets_.RequestCheckUserClan();
}

void ClanManager::OnLoggedIn() {
    const bool isLinkBack = std::exchange(isLinkLost_, false);
    if ((isLinkBack || clanUI.IsInView()) && user_.IsClanUnlocked())
        RequestClan(false);
}

void ClanManager::OnLoggedOut() {
    isLinkLost_ = true;
    isClanChanged_ = false;
    clanUI.StopLoading();
    clanUI.panelCreateClan.OnLinkLost();
    popupClanInfo.OnLinkLost();
    popupClanHelpList.OnLinkLost();
}

void ClanManager::ListenToServer() {
    ClanSignals& server = packets_.clan;
    scope_.Listen(server.MyClanReceived, std::bind_front(&ClanManager::SetMyClanInfo, this));
    for (Signal<>* clanLost : {&server.NoClanFound, &server.Left, &server.Kicked})
        scope_.Listen(*clanLost, [this] { ResetMyClanInfo(); });
    for (Signal<>* clanChanged : {&server.Joined, &server.Left, &server.Kicked})
        scope_.Listen(*clanChanged, [this] { isClanChanged_ = true; });

    scope_.Listen(server.ClanListReceived, [this](const std::vector<ClanBasicInfoData>& clans) {
        clanUI.UpdateClanList(clans);
        OnClanCheckAnswered();
    });
    scope_.Listen(server.ChatHistoryReceived, [this](const std::vector<ClanChat>& messages) {
        clanUI.ShowClanChat(messages);
        OnClanCheckAnswered();
    });
    scope_.Listen(server.HelpSent, [this] { resources_.SetCoinQuantity(kCoinsForHelping); });
}

void ClanManager::CheckClan() {
    isRequestClan_ = true;
    if (user_.IsClanUnlocked())
        RequestClan(false);
}

void ClanManager::SetMyClanInfo(int clanId, const QString& clanName, int clanLogo) {
    myClan_ = {clanId, clanName, clanLogo};
    if (myClan_.Exists())
        clanUI.panelClanChat.UpdateInfo(clanLogo, clanName);
    events.ResetCoolDowns();
}

void ClanManager::ResetMyClanInfo() {
    myClan_ = {};
    events.ResetCoolDowns();
}

void ClanManager::OnClanCheckAnswered() {
    if (std::exchange(isClanChanged_, false))
        popupClanInfo.Hide();
    else
        popupClanInfo.Refresh();
    isRequestClan_ = false;
}

} // namespace brivane
