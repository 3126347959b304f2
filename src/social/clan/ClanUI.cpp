/*
 * Chooses which clan page is in view: the chat when isInChat_ is set, otherwise the lobby panel
 * picked by tab_. The server's answer sets the mode, as a list of clans leads to the lobby and a
 * chat history to the chat, and both end the loading state. Opening the page checks the unlock
 * again and asks the manager to send a check that is still pending.
 */
#include "social/clan/ClanUI.h"

#include "framework/user/UserController.h"
#include "social/clan/ClanManager.h"
#include "social/widgets/ServerValues.h"

namespace brivane {

ClanUI::ClanUI(const ViewServices& view, const ClanChatPanel::Uses& chat,
               const GameResourceManager& resources, ClanManager& clans)
    : ViewModel(view),
      panelListClan(view_, chat.packets, chat.user, chat.bootstrap, chat.message),
      panelSearchClan(view_, chat.packets, chat.user, chat.bootstrap, chat.message),
      panelCreateClan(view, chat.packets, resources, chat.user, chat.bootstrap, chat.message),
      panelClanChat(view_, chat),
      chat_(chat),
      clans_(clans) {}

void ClanUI::Start() {
    panelClanChat.Start();
    CheckUnlock();
    // A member who starts without a link is shown their clan, not invited to join another.
    if (clans_.MyClan().Exists()) {
        panelClanChat.AwaitMessages();
        Set(isInChat_, true);
    }
}

void ClanUI::Show() {
    isInView_ = true;
    CheckUnlock();
    if (!isLocked_)
        clans_.RequestClan(false);
    panelClanChat.UpdateUI();
    panelCreateClan.OnShown();
}

void ClanUI::Hide() {
    isInView_ = false;
    panelCreateClan.popupChangeClanLogo.HideQuietly();
}

void ClanUI::TopBarChangeTab(int index) {
    ChangePage([&] { Set(tab_, index); });
}

void ClanUI::ShowLoading() {
    Set(isLoading_, true);
    // An earlier empty answer must not show its picture under the spinner.
    panelListClan.AwaitList();
}

void ClanUI::StopLoading() {
    Set(isLoading_, false);
    panelListClan.StopAwaiting();
}

void ClanUI::UpdateClanList(const std::vector<ClanBasicInfoData>& clans) {
    panelListClan.UpdateClanList(clans);
    FinishLoading(false);
}

void ClanUI::ShowClanChat(const std::vector<ClanChat>& messages) {
    panelClanChat.SetMessages(messages);
    FinishLoading(true);
}

QString ClanUI::UnlockGuide() {
    return QString("Reach Level %1 to unlock Clan").arg(GameGlobalConfig::CLAN_UNLOCK_LEVEL);
}

QObject* ClanUI::Page() {
    if (isInChat_)
        return &panelClanChat;
    const std::array<QObject*, 3> lobby{&panelListClan, &panelSearchClan, &panelCreateClan};
    // Tab 0 is the list, 1 the search and 2 the creation; an index with no entry gives a null
    // page.
    return EntryAt(lobby, tab_).value_or(nullptr);
}

void ClanUI::CheckUnlock() {
    Set(isLocked_, !chat_.user.IsClanUnlocked());
}

void ClanUI::FinishLoading(bool isInChat) {
    ChangePage([&] { Set(isInChat_, isInChat); });
    Set(isLoading_, false);
}

// Compares the page before and after the change, so that OnShown runs when the create panel comes
// into view, not when its tab is picked again. Leaving the chat counts too: with tab_ at 2, a clan
// list moves the page from the chat to the create panel.
void ClanUI::ChangePage(const std::function<void()>& change) {
    const QObject* before = Page();
    change();
    if (Page() == &panelCreateClan && before != &panelCreateClan)
        panelCreateClan.OnShown();
}

} // namespace brivane
