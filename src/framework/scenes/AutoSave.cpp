/*
 * Commits the store and reports trouble through the popup. A failed Commit starts a one-second
 * wait; CommitFrame does nothing while it runs, but a direct call of Commit still tries at once. A
 * damaged file is found at construction, yet the player hears of it only when loading finishes.
 */
#include "framework/scenes/AutoSave.h"

#include "framework/notifications/NotificationPopup.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/scenes/SceneController.h"
#include "framework/text/StringTable.h"

namespace brivane {

AutoSave::AutoSave(Scheduler& scheduler, SaveLoadGameData& save, SceneController& scenes,
                   NotificationPopup& message, const StringTable& strings)
    : save_(save), message_(message), strings_(strings), scope_(scheduler) {
    if (const QString& path = save.DamagedFilePath(); !path.isEmpty()) {
        qWarning("The save file was damaged. It is kept as %s, and a new game begins.", qUtf8Printable(path));
        scope_.Listen(scenes.LoadingFinished, [this] { message_.Show(strings_.Get("save.damaged")); });
    }
}

void AutoSave::CommitFrame() {
    if (!retryWait_.IsRunning())
        Commit();
}

bool AutoSave::Commit() {
    const std::optional<QString> failure = save_.Commit();
    // Logs just the first of a run of failures, while the message below is shown at each failed
    // try.
    if (failure && !isFailing_)
        qWarning("Progress cannot be saved (%s); trying again.", qUtf8Printable(*failure));
    if (failure) {
        message_.Show(strings_.Get("save.failing"));
        // The task is empty because only its running state counts.
        retryWait_ = scope_.After(
            1, [] {}, Clock::Real);
    }
    isFailing_ = failure.has_value();
    return !isFailing_;
}

} // namespace brivane
