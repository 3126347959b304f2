#pragma once

#include "engine/WallClock.h"

#include <QString>

namespace brivane {

struct NotificationChannel {
    enum class Importance { Low = 2, Default, High };

    QString id;
    QString name;
    QString description;
    Importance importance = Importance::Default;
};

struct LocalNotification {
    QString channelId;
    QString title;
    QString text;
    QString largeIcon;
    DateTime fireTime;
};

/// Reminders that the device shows while the game is away.
class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;

    virtual bool HasPermission(const QString& permission) const = 0;
    /// Prompts only while the player has not yet decided.
    virtual void RequestPermission(const QString& permission) = 0;
};

} // namespace brivane
