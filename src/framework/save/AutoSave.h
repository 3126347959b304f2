#pragma once

#include "engine/Scope.h"

namespace brivane {

struct Services;

/// Commits the store between frames, and tells the player when the save is in trouble.
class AutoSave {
public:
    explicit AutoSave(Services& services);

    /// After a failure, tries again only once a second.
    void CommitFrame();
    /// Returns whether everything is on disk.
    bool Commit();

private:
    Services& services_;
    bool isFailing_ = false;
    TaskHandle retryWait_;
    Scope scope_;
};

} // namespace brivane
