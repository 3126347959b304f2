#pragma once

#include "framework/resources/GameResourceManager.h"
#include "level/end/LevelPopup.h"

namespace brivane {

/// Asks before the player leaves a level half played.
class PopupQuit final : public LevelPopup {
    Q_OBJECT
    Q_PROPERTY(int diceLose MEMBER diceLose_ NOTIFY changed)
    Q_PROPERTY(int heartLose MEMBER heartLose_ NOTIFY changed)

public:
    using LevelPopup::LevelPopup;

    /// `actionQuit` runs before the level is left.
    void Setup(int diceLose, std::function<void()> actionQuit);

    Q_INVOKABLE void OnClickNo();
    Q_INVOKABLE void OnClickGiveUp();

private:
    int diceLose_ = 0;
    /// Nothing was taken at Play while hearts are unlimited, so nothing is lost.
    int heartLose_ = GameResourceManager::kHeartsPerPlay;
    std::function<void()> actionQuit_;
};

} // namespace brivane
