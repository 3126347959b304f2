#pragma once

#include "engine/Scope.h"
#include "engine/WallClock.h"
#include "store/notifications/NotifyMessageData.h"

namespace brivane {

class INotifications;
struct Services;

/// Leaves reminders behind whenever the player goes away.
class NotificationController {
public:
    static constexpr auto NOTIFICATION_CHANNEL_ID = "notification_channel";

    NotificationController(Services& services, INotifications& service);
    void Start();

    void RequestAuthNoti();
    /// Replaces whatever is pending with one reminder for each configured day.
    void RegisterNotification();
    void CancelAllNotification();
    /// Does nothing while the player has notifications switched off.
    void ScheduleNotification(const QString& title, const QString& message, TimeSpan delay);

private:
    Services& services_;
    INotifications& service_;
    NotifyMessageData messageData_;
    Scope scope_;
};

} // namespace brivane
