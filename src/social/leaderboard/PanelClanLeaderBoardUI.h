#pragma once

#include "framework/ui/RowModel.h"
#include "social/leaderboard/LeaderboardPanel.h"
#include "social/widgets/ClanRow.h"

namespace brivane {

class Bootstrap;
class CPacketHandler;
class NotificationPopup;
struct ClanInfoCls;

class PanelClanLeaderBoardUI final : public LeaderboardPanel {
    Q_OBJECT
    Q_PROPERTY(QObject* clans READ Clans CONSTANT)

public:
    PanelClanLeaderBoardUI(const ViewServices& view, CPacketHandler& packets,
                           LeaderboardController& controller, ClickUserBubble& bubble,
                           const ClanInfoCls& myClan, const UserController& user, const Bootstrap& bootstrap,
                           NotificationPopup& message);

    void Show() override;
    Q_INVOKABLE void ShowClanInfo(int clanId);

    RowModel<ClanRow>* Clans() { return &clans_; }

private:
    void UpdateClanLeaderboard(const std::vector<ClanInfo>& clans);

    CPacketHandler& packets_;
    const ClanInfoCls& myClan_;
    const Bootstrap& bootstrap_;
    NotificationPopup& message_;
    RowModel<ClanRow> clans_;
};

} // namespace brivane
