#pragma once

#include "engine/Scope.h"

namespace brivane {

class NotificationPopup;
class SaveLoadGameData;
class SceneController;
class Scheduler;
class StringTable;

/// Commits the store between frames, and tells the player when the save is in trouble.
class AutoSave {
public:
    AutoSave(Scheduler& scheduler, SaveLoadGameData& save, SceneController& scenes,
             NotificationPopup& message, const StringTable& strings);

    /// After a failure, tries again only once a second.
    void CommitFrame();
    /// Returns whether everything is on disk.
    bool Commit();

private:
    SaveLoadGameData& save_;
    NotificationPopup& message_;
    const StringTable& strings_;
    bool isFailing_ = false;
    TaskHandle retryWait_;
    Scope scope_;
};

} // namespace brivane
