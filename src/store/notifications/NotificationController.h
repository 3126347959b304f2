#pragma once

#include "engine/Scope.h"
#include "engine/WallClock.h"
#include "store/notifications/NotifyMessageData.h"

namespace brivane {

class INotifications;
class Random;
class Scheduler;
class SoundController;
struct AppEvents;

/// Leaves reminders behind whenever the player goes away.
class NotificationController {
public:
    static constexpr auto NOTIFICATION_CHANNEL_ID = "notification_channel";

    /// `decorationRandom` words the reminders.
    NotificationController(Scheduler& scheduler, const WallClock& clock, AppEvents& app,
                           Random& decorationRandom, const SoundController& sound, INotifications& service);
    void Start();

    void RequestAuthNoti();
    /// Replaces whatever is pending with one reminder for each configured day.
    void RegisterNotification();
    void CancelAllNotification();
    /// Does nothing while the player has notifications switched off.
    void ScheduleNotification(const QString& title, const QString& message, TimeSpan delay);

private:
    const WallClock& clock_;
    AppEvents& app_;
    Random& decorationRandom_;
    const SoundController& sound_;
    INotifications& service_;
    NotifyMessageData messageData_;
    Scope scope_;
};

} // namespace brivane
