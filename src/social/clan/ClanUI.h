#pragma once

#include "social/clan/chat/ClanChatPanel.h"
#include "social/clan/lobby/CreateClanPanel.h"
#include "social/clan/lobby/SearchClanPanel.h"

#include <functional>

namespace brivane {

class ClanManager;

/// The home screen's clan page: the lobby's three tabs, or the chat of the player's clan.
class ClanUI final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool locked MEMBER isLocked_ NOTIFY changed)
    Q_PROPERTY(QString unlockGuide READ UnlockGuide CONSTANT)
    Q_PROPERTY(bool loading MEMBER isLoading_ NOTIFY changed)
    Q_PROPERTY(bool inChat MEMBER isInChat_ NOTIFY changed)
    Q_PROPERTY(int tab MEMBER tab_ NOTIFY changed)
    Q_PROPERTY(QObject* page READ Page NOTIFY changed)

public:
    /// `chat` builds the chat, and the lobby's panels from its parts; a new clan is paid for from
    /// `resources`.
    ClanUI(const ViewServices& view, const ClanChatPanel::Uses& chat, const GameResourceManager& resources,
           ClanManager& clans);

    void Start();
    void Show();
    void Hide();
    Q_INVOKABLE void TopBarChangeTab(int index);

    /// Until a list of clans or a chat arrives, or the link is lost.
    void ShowLoading();
    void StopLoading();
    bool IsInView() const { return isInView_; }
    void UpdateClanList(const std::vector<ClanBasicInfoData>& clans);
    void ShowClanChat(const std::vector<ClanChat>& messages);

    static QString UnlockGuide();
    QObject* Page();

    ClanListPanel panelListClan;
    SearchClanPanel panelSearchClan;
    CreateClanPanel panelCreateClan;
    ClanChatPanel panelClanChat;

private:
    void CheckUnlock();
    void FinishLoading(bool isInChat);
    /// Runs a change of tab or of mode, and tells the page that it brings into view.
    void ChangePage(const std::function<void()>& change);

    const ClanChatPanel::Uses chat_;
    ClanManager& clans_;
    bool isLocked_ = true;
    bool isLoading_ = false;
    bool isInView_ = false;
    bool isInChat_ = false;
    int tab_ = 0;
};

} // namespace brivane
