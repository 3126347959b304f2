#pragma once

#include "framework/resources/RewardData.h"
#include "framework/ui/ViewModel.h"

#include <QVariantList>

namespace brivane {

struct Services;
class WinStreakEventController;

/// One floor of the tower, with its prize if it is a milestone.
class WinStreakFloorItem final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(int floorIndex MEMBER floorIndex_ CONSTANT)
    Q_PROPERTY(bool isTop READ IsTop CONSTANT)
    Q_PROPERTY(QString sprite READ Sprite CONSTANT)
    Q_PROPERTY(QVariantList rewards READ Rewards CONSTANT)
    Q_PROPERTY(bool reached READ IsReached NOTIFY changed)
    Q_PROPERTY(bool claimed READ IsClaimed NOTIFY changed)

private:
    /// The whole framework, until this view model takes by name the parts it uses.
    Services& services_;

public:
    WinStreakFloorItem(Services& services, const WinStreakEventController& tower, int floorIndex);

    void UpdateUI() { emit changed(); }
    Q_INVOKABLE void ShowChestInfo(QPointF position);
    Q_INVOKABLE void ClaimReward(QPointF position);

    bool IsTop() const;
    QString Sprite() const;
    QVariantList Rewards() const;
    bool IsReached() const;
    bool IsClaimed() const;

private:
    const WinStreakEventController& tower_;
    int floorIndex_;
    RewardData reward_;
};

} // namespace brivane
