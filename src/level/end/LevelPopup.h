#pragma once

#include "framework/ui/ZLBasePopUp.h"
#include "level/end/EndingLevel.h"

namespace brivane {

/// A popup over a level.
class LevelPopup : public ZLBasePopUp {
    Q_OBJECT

public:
    LevelPopup(const ViewServices& view, EndingLevel& level) : ZLBasePopUp(view), level_(level) {}

protected:
    /// `onReward` runs only if the popup is still open when the video has paid.
    void ShowRewardedVideo(const QString& placement, std::function<void()> onReward);
    /// Sends coins that have just been paid flying to the counter at home, which waits for them.
    void FlyCoinsHome(int coinsBefore, const QString& caller);

    EndingLevel& level_;
};

} // namespace brivane
