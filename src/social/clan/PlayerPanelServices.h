#pragma once

namespace brivane {

class Bootstrap;
class CPacketHandler;
class ClickUserBubble;
class NotificationPopup;
class UserController;
struct ClanInfoCls;

/// What a panel that lists players and clans asks the server and draws with: the clan info popup's and the
/// leaderboard's tabs both start from it.
struct PlayerPanelServices {
    CPacketHandler& packets;
    const ClanInfoCls& myClan;
    ClickUserBubble& bubble;
    const UserController& user;
    const Bootstrap& bootstrap;
    NotificationPopup& message;
};

} // namespace brivane
