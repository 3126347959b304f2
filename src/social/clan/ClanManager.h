#pragma once

#include "framework/effects/RewardServices.h"
#include "framework/ui/ProgressServices.h"
#include "social/clan/ClanInfoCls.h"
#include "social/clan/ClanUI.h"
#include "social/clan/chat/HelpListPopup.h"
#include "social/clan/events/ClanEvents.h"
#include "social/clan/info/ClanInfoPopup.h"

namespace brivane {

class NotificationPopup;
struct AppEvents;
struct HomeRequests;

/// Keeps the player's clan in step with the server, and owns the clan's screens.
class ClanManager {
public:
    /// What the clan's screens read and change; the manager hands each the parts it uses. Its last clan is
    /// kept in `progress`'s save, and the clan events' buttons show in its columns.
    struct Uses {
        ProgressServices progress;
        RewardServices reward;
        NotificationPopup& message;
        AppEvents& app;
        HomeRequests& home;
    };

    ClanManager(const ViewServices& view, const Uses& uses, CPacketHandler& packets, ClickUserBubble& bubble);

    void Start();

    const ClanInfoCls& MyClan() const { return myClan_; }

    /// Asks which clan the player is in; the answer fills the clan screen. Without `isNow`, only when the
    /// last periodic check is still unanswered. Without a link nothing is sent, and the screen is not locked
    /// for an answer that cannot come.
    void RequestClan(bool isNow);
    /// Sends a periodic check that found no link, after a lost link or while the clan screen is in view, so
    /// that the screen does not wait for the next one.
    void OnLoggedIn();
    /// Frees the clan screens of every answer that will not come: the check's lock, a Create, a join, a
    /// collect.
    void OnLoggedOut();

    HelpListPopup popupClanHelpList;
    ClanInfoPopup popupClanInfo;
    ClanUI clanUI;
    ClanEvents events;

private:
    void ListenToServer();
    void CheckClan();
    void SetMyClanInfo(int clanId, const QString& clanName, int clanLogo);
    void ResetMyClanInfo();
    /// The clan the server last named, until it answers this run; so a member who starts without a link is
    /// shown their clan, not the lobby.
    void RestoreMyClan();
    void SaveMyClan();
    void OnClanCheckAnswered();

    const Uses uses_;
    CPacketHandler& packets_;
    ClanInfoCls myClan_;
    bool isRequestClan_ = true;
    bool isLinkLost_ = false;
    /// The next answer to a check follows a change of the player's clan, which ends what the clan-info popup
    /// offered. Any other answer leaves the popup open.
    bool isClanChanged_ = false;
    Scope scope_;
};

} // namespace brivane
