/*
 * Writes the save to disk frame by frame and reports trouble to the player. `CommitFrame` holds
 * off while a retry wait runs, whereas a direct `Commit` tries at once.
 */
#include "framework/save/AutoSave.h"

#include "framework/notifications/NotificationPopup.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/scenes/SceneController.h"
#include "framework/text/StringTable.h"

namespace brivane {

AutoSave::AutoSave(Services& services) : services_(services), scope_(services.scheduler) {
    if (const QString& path = services.save.DamagedFilePath(); !path.isEmpty()) {
        qWarning("The save file was damaged. It is kept as %s, and a new game begins.", qUtf8Printable(path));
        // The notice waits until loading has finished; the log line above does not.
        scope_.Listen(services.scenes.LoadingFinished,
                      [this] { services_.message.Show(services_.strings.Get("save.damaged")); });
    }
}

void AutoSave::CommitFrame() {
    if (!retryWait_.IsRunning())
        Commit();
}

bool AutoSave::Commit() {
    const std::optional<QString> failure = services_.save.Commit();
    // Only the first failure in a row is logged, while the message is shown at each one.
    if (failure && !isFailing_)
        qWarning("Progress cannot be saved (%s); trying again.", qUtf8Printable(*failure));
    if (failure) {
        services_.message.Show(services_.strings.Get("save.failing"));
        // The task does nothing itself: its running is what `CommitFrame` checks.
        retryWait_ = scope_.After(
            1, [] {}, Clock::Real);
    }
    isFailing_ = failure.has_value();
    return !isFailing_;
}

} // namespace brivane
