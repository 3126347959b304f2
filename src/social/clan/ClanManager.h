#pragma once

#include "social/clan/ClanInfoCls.h"
#include "social/clan/ClanUI.h"
#include "social/clan/chat/HelpListPopup.h"
#include "social/clan/events/ClanEvents.h"
#include "social/clan/info/ClanInfoPopup.h"

namespace brivane {

/// Keeps the player's clan in step with the server, and owns the clan's screens.
class ClanManager {
public:
    ClanManager(Services& services, CPacketHandler& packets, ClickUserBubble& bubble);

    void Start();

    const ClanInfoCls& MyClan() const { return myClan_; }

    /// Asks which clan the player is in; the answer fills the clan screen. Without `isNow`, only when the
    /// last periodic check is still unanswered.
    void RequestClan(bool isNow);
    /// After a lost link, sends a periodic check that found none, so that the clan screen does not stay
    /// locked until the next one.
    void OnLoggedIn();
    void OnLoggedOut() { isLinkLost_ = true; }

    HelpListPopup popupClanHelpList;
    ClanInfoPopup popupClanInfo;
    ClanUI clanUI;
    ClanEvents events;

private:
    void ListenToServer();
    void CheckClan();
    void SetMyClanInfo(int clanId, const QString& clanName, int clanLogo);
    void ResetMyClanInfo();
    void OnClanCheckAnswered();

    Services& services_;
    CPacketHandler& packets_;
    ClanInfoCls myClan_;
    bool isRequestClan_ = true;
    bool isLinkLost_ = false;
    Scope scope_;
};

} // namespace brivane
