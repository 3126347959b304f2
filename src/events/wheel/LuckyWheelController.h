#pragma once

#include "events/wheel/LuckyWheelConfig.h"
#include "events/wheel/LuckyWheelPopup.h"
#include "framework/ui/MenuButton.h"
#include "framework/ui/ProgressServices.h"

namespace brivane {

class SaveLoadGameData;
class UserController;

/// Points gather towards a spin, which pays a reward drawn by weight.
class LuckyWheelController {
public:
    /// What the wheel uses.
    struct Uses {
        ViewServices view;
        ProgressServices progress;
        RewardServices reward;
        EventManager& bus;
        /// Draws the prize.
        Random& random;
        /// Orders the sectors.
        Random& decorationRandom;
    };

    LuckyWheelController(const Uses& uses, LuckyWheelConfig config);

    void CheckUnlockLuckyWheel();
    void AddPoints(int points);
    /// Draws a reward, grants it and returns its index.
    int GetRandomReward();
    void PayForSpin();

    const LuckyWheelConfig& Config() const { return config_; }
    int CurrentPoint() const;
    int SpinCount() const;
    int RequiredPoints() const;
    bool CanAffordSpin() const { return CurrentPoint() >= RequiredPoints(); }
    float Progress() const {
        return static_cast<float>(CurrentPoint()) / static_cast<float>(RequiredPoints());
    }
    QString ProgressText() const { return QString("%1/%2").arg(CurrentPoint()).arg(RequiredPoints()); }

    LuckyWheelPopup popup;

private:
    void UpdateButton();

    const Uses uses_;
    LuckyWheelConfig config_;
    MenuButton menuBtn_;
    Scope scope_;
};

} // namespace brivane
