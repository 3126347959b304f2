/*
 * Asks the server at intervals which clan the player is in and passes the answers to the clan
 * screens. The clan is written to the save whenever the server names or ends it, and Start reads
 * it back before the first check. A check counts as pending in isRequestClan_ until a clan list or
 * a chat history arrives, so one that found no link can still go out at a later login.
 */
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

// The screens are given references to myClan_ and to this manager before either is fully built,
// since myClan_ is declared after them. Their constructors may keep these references but must not
// read through them.
ClanManager::ClanManager(const ViewServices& view, const Uses& uses, CPacketHandler& packets,
                         ClickUserBubble& bubble)
    : popupClanHelpList(view, packets, myClan_, uses.reward.resources, uses.progress.user, uses.message),
      popupClanInfo(view, {{.packets = packets,
                            .myClan = myClan_,
                            .bubble = bubble,
                            .user = uses.progress.user,
                            .bootstrap = uses.reward.bootstrap,
                            .message = uses.message},
                           uses.home}),
      clanUI(view,
             {.packets = packets,
              .myClan = myClan_,
              .helpList = popupClanHelpList,
              .app = uses.app,
              .save = uses.progress.save,
              .clock = uses.progress.clock,
              .user = uses.progress.user,
              .bootstrap = uses.reward.bootstrap,
              .message = uses.message},
             uses.reward.resources, *this),
      events(view, uses.progress, uses.reward, packets, myClan_, uses.message),
      uses_(uses),
      packets_(packets),
      scope_(view.scheduler) {
    ListenToServer();
}

void ClanManager::Start() {
    // Has to come before clanUI.Start(), which reads the restored clan to choose between the chat
    // and the lobby.
    RestoreMyClan();
    clanUI.Start();
    events.Start();
    CheckClan();
    scope_.Every(GameGlobalConfig::TIME_REQUEST_CLAN, [this] { CheckClan(); });
}

void ClanManager::RequestClan(bool isNow) {
    if (!isRequestClan_ && !isNow)
        return;
    if (!uses_.progress.user.IsLogined)
        return;
    clanUI.ShowLoading();
    packets_.RequestCheckUserClan();
}

void ClanManager::OnLoggedIn() {
    // The exchange clears the flag as it reads it, so one lost link prompts one request. A login
    // with no logout before it asks only while the clan screen is in view.
    const bool isLinkBack = std::exchange(isLinkLost_, false);
    if ((isLinkBack || clanUI.IsInView()) && uses_.progress.user.IsClanUnlocked())
        RequestClan(false);
}

void ClanManager::OnLoggedOut() {
    isLinkLost_ = true;
    // A change noted before the link broke is dropped, so the first answer after it refreshes the
    // popup, unless a new change comes first.
    isClanChanged_ = false;
    clanUI.StopLoading();
    clanUI.panelCreateClan.OnLinkLost();
    popupClanInfo.OnLinkLost();
    popupClanHelpList.OnLinkLost();
}

void ClanManager::ListenToServer() {
    ClanSignals& server = packets_.clan;
    scope_.Listen(server.MyClanReceived, std::bind_front(&ClanManager::SetMyClanInfo, this));
    // Left and Kicked are in both loops: they clear the clan and also mark the change. Joined only
    // marks it, because the new clan's id comes with MyClanReceived.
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
    scope_.Listen(server.HelpSent, [this] { uses_.reward.resources.SetCoinQuantity(kCoinsForHelping); });
}

void ClanManager::CheckClan() {
    // Marked pending even while clans are locked, so that the clan screen can send the check once
    // it is opened unlocked.
    isRequestClan_ = true;
    if (uses_.progress.user.IsClanUnlocked())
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
    const int clanId = uses_.progress.save.GetIntValue(SavedKeys::kMyClanId);
    // An id of 0 or -1 leaves myClan_ at its default of -1, for which Exists() is false, while 57
    // is restored with its name and logo.
    if (clanId <= 0)
        return;
    myClan_ = {clanId, uses_.progress.save.GetStringValue(SavedKeys::kMyClanName),
               uses_.progress.save.GetIntValue(SavedKeys::kMyClanLogo)};
    clanUI.panelClanChat.UpdateInfo(myClan_.clanLogo, myClan_.clanName);
}

void ClanManager::SaveMyClan() {
    if (!myClan_.Exists()) {
        // The three keys go together, so that no name or logo of a former clan stays in the save.
        for (const auto& key : {SavedKeys::kMyClanId, SavedKeys::kMyClanName, SavedKeys::kMyClanLogo})
            uses_.progress.save.DeleteValue(key);
        return;
    }
    uses_.progress.save.SetIntValue(SavedKeys::kMyClanId, myClan_.clanId);
    uses_.progress.save.SetStringValue(SavedKeys::kMyClanName, myClan_.clanName);
    uses_.progress.save.SetIntValue(SavedKeys::kMyClanLogo, myClan_.clanLogo);
}

void ClanManager::OnClanCheckAnswered() {
    // Clearing the mark here limits it to one answer: after a join, the next list or history hides
    // the popup, and the one after that refreshes it.
    if (std::exchange(isClanChanged_, false))
        popupClanInfo.Hide();
    else
        popupClanInfo.Refresh();
    isRequestClan_ = false;
}

} // namespace brivane
