#pragma once

#include "engine/Scope.h"
#include "platform/notifications/INotifications.h"

namespace brivane {

class KeyValueStore;

/// Keeps the pending reminders and the permission from run to run, and shows nothing.
class LocalNotifications final : public INotifications {
public:
    LocalNotifications(Scheduler& scheduler, KeyValueStore& store) : store_(store), scope_(scheduler) {}

    void RegisterChannel(const NotificationChannel& registered) override { channel = registered; }
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;

    bool HasPermission(const QString& permission) const override;
    void RequestPermission(const QString& permission) override;

    std::vector<LocalNotification> Pending() const;
    /// In this run.
    int PromptCount() const { return promptCount_; }

    NotificationChannel channel;
    bool deniesPermission = false;

private:
    KeyValueStore& store_;
    int promptCount_ = 0;
    TaskHandle prompt_;
    Scope scope_;
};

} // namespace brivane
