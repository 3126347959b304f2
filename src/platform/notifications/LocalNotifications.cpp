/*
 * Stores the reminders as one JSON array under a single key: scheduling reads it, appends and
 * writes it back whole, and `Pending` turns it into structures again. Each permission is a flag
 * under its own key, and a missing flag means that the player has not decided. A request sets the
 * flag on the next frame.
 */
#include "platform/notifications/LocalNotifications.h"

#include "platform/storage/KeyValueStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace brivane {

namespace {

constexpr auto kPendingKey = "LocalNotifications.Pending";

QString PermissionKey(const QString& permission) {
    return "LocalNotifications." + permission;
}

QJsonArray ReadPending(const KeyValueStore& store) {
    // Text that is not JSON gives a null document, whose array is empty.
    return QJsonDocument::fromJson(store.GetString(kPendingKey).toUtf8()).array();
}

} // namespace

void LocalNotifications::Schedule(const LocalNotification& notification) {
    QJsonArray pending = ReadPending(store_);
    // The fire time is saved as a bare count, which `Pending` reads back in units of `TimeSpan`; a
    // change of that unit would misread reminders already saved.
    pending.append(QJsonObject{{"channelId", notification.channelId},
                               {"title", notification.title},
                               {"text", notification.text},
                               {"largeIcon", notification.largeIcon},
                               {"fireTime", qint64{notification.fireTime.time_since_epoch().count()}}});
    store_.SetString(kPendingKey, QJsonDocument(pending).toJson(QJsonDocument::Compact));
}

void LocalNotifications::CancelAll() {
    store_.DeleteKey(kPendingKey);
}

bool LocalNotifications::HasPermission(const QString& permission) const {
    return store_.GetFlag(PermissionKey(permission));
}

void LocalNotifications::RequestPermission(const QString& permission) {
    const QString key = PermissionKey(permission);
    // A stored refusal counts as an answer too, so it is not asked about again.
    if (store_.HasKey(key) || prompt_.IsRunning())
        return;
    ++promptCount_;
    // `deniesPermission` is read when the frame comes, so it can still change after the request.
    prompt_ = scope_.NextFrame([this, key] { store_.SetFlag(key, !deniesPermission); });
}

std::vector<LocalNotification> LocalNotifications::Pending() const {
    std::vector<LocalNotification> pending;
    // `toInteger` keeps the whole 64-bit count, where a double would round above 2^53.
    for (const QJsonValue entry : ReadPending(store_))
        pending.push_back({.channelId = entry["channelId"].toString(),
                           .title = entry["title"].toString(),
                           .text = entry["text"].toString(),
                           .largeIcon = entry["largeIcon"].toString(),
                           .fireTime = DateTime{TimeSpan{entry["fireTime"].toInteger()}}});
    return pending;
}

} // namespace brivane
