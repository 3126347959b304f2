/*
 * Schedules local reminders from a JSON config when the app quits or loses focus. Start() cancels
 * old reminders, registers the channel and then listens for both events, which lead to
 * RegisterNotification(). That picks one wording per configured day and passes it to
 * ScheduleNotification(), which hands it to the service if the player's setting allows.
 */
#include "store/notifications/NotificationController.h"

#include "engine/Random.h"
#include "framework/AppEvents.h"
#include "framework/config/ConfigNode.h"
#include "framework/sound/SoundController.h"
#include "framework/utils/ListUtils.h"
#include "platform/notifications/INotifications.h"
#include "store/StoreLog.h"

namespace brivane {

namespace {

constexpr auto kPermission = "android.permission.POST_NOTIFICATIONS";

} // namespace

NotificationController::NotificationController(Scheduler& scheduler, const WallClock& clock, AppEvents& app,
                                               Random& decorationRandom, const SoundController& sound,
                                               INotifications& service)
    : clock_(clock),
      app_(app),
      decorationRandom_(decorationRandom),
      sound_(sound),
      service_(service),
      messageData_(NotifyMessageData::FromConfig(ConfigNode::Load("config/notifications.json"))),
      scope_(scheduler) {}

void NotificationController::Start() {
    CancelAllNotification();
    // Reminders are scheduled under this same channel id, so the channel is registered before the
    // listeners can schedule anything.
    service_.RegisterChannel({.id = NOTIFICATION_CHANNEL_ID,
                              .name = "Notification Channel",
                              .description = "Generic Notification Channel",
                              .importance = NotificationChannel::Importance::High});
    scope_.Listen(app_.Quitting, [this] { RegisterNotification(); });
    scope_.Listen(app_.FocusChanged, [this](bool hasFocus) {
        if (hasFocus)
            qCDebug(storeLog, "Focus");
        else
            RegisterNotification();
    });
}

void NotificationController::RequestAuthNoti() {
    // The check avoids asking again once the permission is held.
    if (!service_.HasPermission(kPermission))
        service_.RequestPermission(kPermission);
}

void NotificationController::RegisterNotification() {
    qCDebug(storeLog, "Start Register");
    // Quitting may follow a loss of focus; cancelling first means the second run replaces the
    // reminders instead of doubling them.
    CancelAllNotification();
    for (const auto& [day, variants] : messageData_.offlineDayNoticeMessages) {
        if (variants.empty())
            continue;
        // Worded afresh each time the window is left, so never from play's stream.
        const NoticeMessage& variant = ListUtils::GetRandomItem(variants, decorationRandom_);
        // The delay counts from now, so day 3 fires 72 hours after the game was left.
        ScheduleNotification(variant.tittle, variant.message, std::chrono::days{day});
    }
}

void NotificationController::CancelAllNotification() {
    service_.CancelAll();
}

void NotificationController::ScheduleNotification(const QString& title, const QString& message,
                                                  TimeSpan delay) {
    qCDebug(storeLog, "%s", qUtf8Printable(message));
    // RegisterNotification() cancels before it gets here, so with the setting off the old
    // reminders are dropped and not replaced.
    if (!sound_.IsNotifyOn())
        return;
    // A delay of two days is logged as 172800 s.
    qCDebug(storeLog) << "Time Wait:" << delay / std::chrono::seconds{1} << "s";
    service_.Schedule({.channelId = NOTIFICATION_CHANNEL_ID,
                       .title = title,
                       .text = message,
                       .largeIcon = "icon_0",
                       .fireTime = clock_.Now() + delay});
}

} // namespace brivane
