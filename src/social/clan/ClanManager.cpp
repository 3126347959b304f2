#include "social/clan/ClanManager.h"

#include "framework/config/GameGlobalConfig.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"
#include "net/messages/CPacketHandler.h"

#include <utility>

namespace brivane {

namespace {

constexpr int kCoinsForHelping = 10;

} // namespace

ClanManager::ClanManager(const ViewServices& view, const Uses& uses, CPacketHandler& packets,
                         ClickUserBubble& bubble)
    : popupClanHelpList(view, packets, myClan_, uses.resources, uses.user, uses.message),
      popupClanInfo(view, packets, myClan_, bubble, uses.user, uses.bootstrap, uses.message, uses.home),
      clanUI(view, packets, *this, uses.app, uses.save, uses.clock, uses.user, uses.resources, uses.bootstrap,
             uses.message),
      events(view, packets, myClan_, uses.homeMenu, uses.user, uses.clock, uses.resources, uses.bootstrap,
             uses.rewards, uses.message),
      user_(uses.user),
      resources_(uses.resources),
      save_(uses.save),
      packets_(packets),
      scope_(view.scheduler) {
    ListenToServer();
}

void ClanManager::Start() {
    RestoreMyClan();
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
    SaveMyClan();
    events.ResetCoolDowns();
}

void ClanManager::ResetMyClanInfo() {
    myClan_ = {};
    SaveMyClan();
    events.ResetCoolDowns();
}

void ClanManager::RestoreMyClan() {
    // As the server's check reads an id, so that a damaged one means no clan.
    const int clanId = save_.GetIntValue(SavedKeys::kMyClanId);
    if (clanId <= 0)
        return;
    myClan_ = {clanId, save_.GetStringValue(SavedKeys::kMyClanName),
               save_.GetIntValue(SavedKeys::kMyClanLogo)};
    clanUI.panelClanChat.UpdateInfo(myClan_.clanLogo, myClan_.clanName);
}

void ClanManager::SaveMyClan() {
    if (!myClan_.Exists()) {
        for (const auto& key : {SavedKeys::kMyClanId, SavedKeys::kMyClanName, SavedKeys::kMyClanLogo})
            save_.DeleteValue(key);
        return;
    }
    save_.SetIntValue(SavedKeys::kMyClanId, myClan_.clanId);
    save_.SetStringValue(SavedKeys::kMyClanName, myClan_.clanName);
    save_.SetIntValue(SavedKeys::kMyClanLogo, myClan_.clanLogo);
}

void ClanManager::OnClanCheckAnswered() {
    if (std::exchange(isClanChanged_, false))
        popupClanInfo.Hide();
    else
        popupClanInfo.Refresh();
    isRequestClan_ = false;
}

} // namespace brivane
