#pragma once

#include "engine/TweenedValue.h"
#include "framework/effects/RewardServices.h"
#include "framework/ui/ZLBasePopUp.h"

#include <QVariantList>

namespace brivane {

class EventManager;
class Random;
class LuckyWheelController;
struct ResourceReward;

class LuckyWheelPopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QVariantList rewardItems READ RewardItems CONSTANT)
    Q_PROPERTY(QObject* angle READ Angle CONSTANT)
    Q_PROPERTY(float sectorAngle READ SectorAngle CONSTANT)
    Q_PROPERTY(float progress READ Progress NOTIFY changed)
    Q_PROPERTY(QString progressText READ ProgressText NOTIFY changed)
    Q_PROPERTY(bool canSpin READ CanSpin NOTIFY changed)
    Q_PROPERTY(bool turning READ IsTurning NOTIFY changed)

public:
    LuckyWheelPopup(const ViewServices& view, const RewardServices& reward, EventManager& bus,
                    Random& decorationRandom, LuckyWheelController& controller)
        : ZLBasePopUp(view),
          reward_(reward),
          bus_(bus),
          decorationRandom_(decorationRandom),
          controller_(controller) {}

    void Show() override;
    Q_INVOKABLE void Spin();

    /// One for each sector, counter-clockwise from the pointer.
    const QVariantList& RewardItems() const { return rewardItems_; }
    /// Degrees turned clockwise.
    TweenedValue* Angle() { return &angle_; }
    static float SectorAngle();
    float Progress() const;
    QString ProgressText() const;
    bool CanSpin() const;
    bool IsTurning() const { return isTurning_; }

private:
    void InitPopup();
    Routine TurnTo(int rewardIndex);
    /// The top bar keeps its old figures until the reward is shown, so that it does not tell the prize.
    void HoldCounters(int coinsBefore, const ResourceReward& prize);
    void HoldHearts(bool hold);
    void ReleaseCounters();

    const RewardServices reward_;
    EventManager& bus_;
    Random& decorationRandom_;
    LuckyWheelController& controller_;
    QVariantList rewardItems_;
    std::vector<int> rewardOrderInWheel_;
    TweenedValue angle_;
    int currentItemIndex_ = 0;
    bool isTurning_ = false;
    /// From the press until the reward has been shown.
    bool isSpinning_ = false;
    bool holdsCoins_ = false;
    bool holdsHearts_ = false;
};

} // namespace brivane
