#pragma once

#include "engine/TweenedValue.h"
#include "framework/effects/RewardServices.h"
#include "framework/resources/RewardData.h"
#include "store/purchases/LocalizePriceText.h"

#include <QVariantList>

namespace brivane {

class EndlessTreasureController;
class NotificationPopup;

/// One link of the chain, with its claim button.
class EndlessTreasureBundleItem final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QString name READ objectName CONSTANT)
    Q_PROPERTY(QVariantList rewards READ Rewards CONSTANT)
    Q_PROPERTY(bool showsChest READ ShowsChest CONSTANT)
    Q_PROPERTY(bool free READ IsFree CONSTANT)
    Q_PROPERTY(QObject* price READ Price CONSTANT)
    Q_PROPERTY(QObject* slot READ Slot CONSTANT)
    Q_PROPERTY(QObject* alpha READ Alpha CONSTANT)
    Q_PROPERTY(bool current READ IsCurrent NOTIFY changed)

public:
    /// `reward` shows the link's rewards and hands them out; `message` refuses a link claimed out of turn.
    EndlessTreasureBundleItem(const ViewServices& view, const RewardServices& reward,
                              NotificationPopup& message, EndlessTreasureController& controller, int link);

    void SetIsCurrentBundle(bool isCurrent) { Set(isCurrent_, isCurrent); }
    void PlayGetRewardAnim(double fadeTime);

    Q_INVOKABLE void ShowChestInfo(QPointF position);
    Q_INVOKABLE void ClaimReward();

    /// Empty when the chest stands in for them.
    QVariantList Rewards() const;
    bool ShowsChest() const;
    bool IsFree() const { return isFree_; }
    LocalizePriceText* Price() { return &price_; }
    /// Its place in the window, 0 being the front; between two places while it moves up.
    TweenedValue* Slot() { return &slot_; }
    TweenedValue* Alpha() { return &alpha_; }
    bool IsCurrent() const { return isCurrent_; }

private:
    const RewardServices reward_;
    NotificationPopup& message_;
    EndlessTreasureController& controller_;
    RewardData rewardData_;
    bool isFree_ = true;
    LocalizePriceText price_;
    TweenedValue slot_;
    TweenedValue alpha_{1};
    bool isCurrent_ = false;
    bool isTaken_ = false;
};

} // namespace brivane
