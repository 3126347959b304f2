#pragma once

#include "framework/notifications/Notification.h"
#include "framework/pools/Pool.h"
#include "framework/ui/Screen.h"

namespace brivane {

/// Toasts that fade slowly, at most one a second.
class NotificationManager final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QObject* toasts READ Toasts CONSTANT)

public:
    explicit NotificationManager(const ViewServices& view);

    /// A toast is centred across the stage, at the height of `position`.
    void CreateNotification(const QString& message, Vec2 position = {});
    void ClearAll();

    ObjectList<Notification>* Toasts() { return &pool_.Nodes(); }

private:
    SimplePool<Notification> pool_;
    double lastNotifyTime_;
};

} // namespace brivane
