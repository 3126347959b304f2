#include "store/notifications/NotificationController.h"

#include "engine/Random.h"
#include "framework/AppEvents.h"
#include "framework/Services.h"
#include "framework/config/ConfigNode.h"
#include "framework/sound/SoundController.h"
#include "framework/utils/ListUtils.h"
#include "platform/notifications/INotifications.h"
#include "store/StoreLog.h"

namespace brivane {

namespace {

constexpr auto kPermission = "android.permission.POST_NOTIFICATIONS";

} // namespace

NotificationController::NotificationController(Services& services, INotifications& service)
    : services_(services),
      service_(service),
      messageData_(NotifyMessageData::FromConfig(ConfigNode::Load("config/notifications.json"))),
      scope_(services.scheduler) {}

void NotificationController::Start() {
    CancelAllNotification();
    service_.RegisterChannel({.id = NOTIFICATION_CHANNEL_ID,
                              .name = "Notification Channel",
                              .description = "Generic Notification Channel",
                              .importance = NotificationChannel::Importance::High});
    scope_.Listen(services_.app.Quitting, [this] { RegisterNotification(); });
    scope_.Listen(services_.app.FocusChanged, [this](bool hasFocus) {
        if (hasFocus)
            qCDebug(storeLog, "Focus");
        else
            RegisterNotification();
    });
}

void NotificationController::RequestAuthNoti() {
    if (!service_.HasPermission(kPermission))
        service_.RequestPermission(kPermission);
}

void NotificationController::RegisterNotification() {
    qCDebug(storeLog, "Start Register");
    CancelAllNotification();
    for (const auto& [day, variants] : messageData_.offlineDayNoticeMessages) {
        if (variants.empty())
            continue;
        // Worded afresh each time the window is left, so never from play's stream.
        const NoticeMessage& variant = ListUtils::GetRandomItem(variants, services_.decorationRandom);
        ScheduleNotification(variant.tittle, variant.message, std::chrono::days{day});
    }
}

void NotificationController::CancelAllNotification() {
    service_.CancelAll();
}

void NotificationController::ScheduleNotification(const QString& title, const QString& message,
                                                  TimeSpan delay) {
    qCDebug(storeLog, "%s", qUtf8Printable(message));
    if (!services_.sound.IsNotifyOn())
        return;
    qCDebug(storeLog) << "Time Wait:" << delay / std::chrono::seconds{1} << "s";
    service_.Schedule({.channelId = NOTIFICATION_CHANNEL_ID,
                       .title = title,
                       .text = message,
                       .largeIcon = "icon_0",
                       .fireTime = services_.clock.Now() + delay});
}

} // namespace brivane
