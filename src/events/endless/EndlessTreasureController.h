#pragma once

#include "engine/WallClock.h"
#include "events/endless/EndlessTreasureConfig.h"
#include "events/endless/EndlessTreasurePopup.h"
#include "framework/ui/MenuButton.h"
#include "framework/ui/ProgressServices.h"

namespace brivane {

class PurchaseController;
class SaveLoadGameData;
class UserController;

/// A timed chain of bundles, some free and some paid, taken strictly in order.
class EndlessTreasureController {
public:
    /// What the chain uses; its links take `reward` and `message`.
    struct Uses {
        ViewServices view;
        ProgressServices progress;
        RewardServices reward;
        NotificationPopup& message;
    };

    EndlessTreasureController(const Uses& uses, PurchaseController& purchases, EndlessTreasureConfig config);

    /// Opens a new period, with a fresh chain, once the cool-down has passed.
    void CheckEnableEndlessTreasure();
    void UpdateEndTime();
    void OpenPopup();
    void TryReceiveBundle();

    const EndlessTreasureConfig& Config() const { return config_; }
    const PurchaseController& Purchases() const { return purchases_; }
    bool IsActive() const;
    int CurrentBundleIndex() const;
    int MaxBundles() const { return static_cast<int>(config_.bundles.size()); }

    EndlessTreasurePopup popup;

private:
    /// The end that an opening at `at` sets, whenever in the day it comes.
    DateTime EndOfPeriodFrom(DateTime at) const;
    bool RefuseWhenEnded();
    void ReceiveReward(int link);
    void ReceiveUnclaimedPurchase(EndlessTreasureBundleType type);

    const Uses uses_;
    PurchaseController& purchases_;
    EndlessTreasureConfig config_;
    MenuButton menuBtn_;
    DateTime endTime_ = kMinDate;
    TaskHandle timerTween_;
    Scope scope_;
};

} // namespace brivane
