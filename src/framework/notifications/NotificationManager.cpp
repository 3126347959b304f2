/*
 * Spawns toasts from a pool, drops requests that come too soon after the last one shown, and
 * returns each toast when its fade ends.
 */
#include "framework/notifications/NotificationManager.h"

#include "engine/Scheduler.h"

namespace brivane {

// Time counts from construction, so a request within the first second is dropped too.
NotificationManager::NotificationManager(const ViewServices& view)
    : Screen(view, Layer::Toast), pool_(view.scheduler), lastNotifyTime_(view.scheduler.GameTime()) {}

void NotificationManager::CreateNotification(const QString& message, Vec2 position) {
    const double now = view_.scheduler.GameTime();
    // The epsilon lets a request exactly one second later through despite rounding.
    if (now - lastNotifyTime_ < 1 - kTimeEpsilon)
        return;
    // Dropped requests do not reach this line, so a stream of them cannot hold back the next
    // toast.
    lastNotifyTime_ = now;
    SetActive(true);
    Notification& toast = pool_.Spawn({0, position.y});
    active_.Play(toast.Init(message).OnComplete([this, &toast] { pool_.Despawn(toast); }));
}

void NotificationManager::ClearAll() {
    pool_.DespawnAll();
    SetActive(false);
}

} // namespace brivane
