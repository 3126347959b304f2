#pragma once

#include "framework/resources/GameResourceManager.h"
#include "level/end/LevelPopup.h"

namespace brivane {

/// The lose screen: replay, watch a video to keep what the loss costs, or go home.
class UILose final : public LevelPopup {
    Q_OBJECT
    Q_PROPERTY(int coinLose READ CoinLose CONSTANT)
    Q_PROPERTY(int heartLose READ HeartLose CONSTANT)

public:
    using LevelPopup::LevelPopup;

    /// The reward that was missed; nothing is taken.
    static int CoinLose() { return 50; }
    static int HeartLose() { return GameResourceManager::kHeartsPerPlay; }

    /// Ends the win streak.
    void Show() override;

    Q_INVOKABLE void OnClickReplay();
    Q_INVOKABLE void OnClickKeepIt();
    Q_INVOKABLE void OnClickClose();

private:
    void OnRewardKeepIt();
};

} // namespace brivane
