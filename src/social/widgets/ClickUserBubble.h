#pragma once

#include "framework/ui/Screen.h"

#include <functional>

namespace brivane {

struct AppEvents;
class CPacketHandler;

/// The actions that open beside a tapped player. The next tap, wherever it lands, closes them.
class ClickUserBubble final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QPointF position MEMBER position_ NOTIFY changed)
    Q_PROPERTY(bool opensUp MEMBER opensUp_ NOTIFY changed)
    Q_PROPERTY(float contentShift MEMBER contentShift_ NOTIFY changed)
    Q_PROPERTY(bool hasLeaderActions MEMBER hasLeaderActions_ NOTIFY changed)

public:
    /// `reachesServer` tells whether an action can be sent now, and the player why not when it cannot.
    ClickUserBubble(const ViewServices& view, CPacketHandler& packets, AppEvents& app,
                    std::function<bool()> reachesServer);

    /// Call it from the click on the player.
    void Show(const QString& userId, Vec2 position, bool enableClanLeaderAction);
    void Hide() { SetActive(false); }

    Q_INVOKABLE void OnClickProfile();
    Q_INVOKABLE void OnClickChangeLeader();
    Q_INVOKABLE void OnClickKick();

private:
    void InitPositionPanelClickUser(Vec2 position);

    CPacketHandler& packets_;
    std::function<bool()> reachesServer_;
    QString targetUserId_;
    /// The release that is being handled is the one that chose the player.
    bool isNextUser_ = false;
    QPointF position_;
    bool opensUp_ = false;
    float contentShift_ = 0;
    bool hasLeaderActions_ = false;
};

} // namespace brivane
