#pragma once

#include "framework/effects/RewardServices.h"
#include "framework/resources/RewardData.h"
#include "framework/ui/ViewModel.h"

#include <QVariantList>

namespace brivane {

class SaveLoadGameData;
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

public:
    /// The prize is shown and paid with `reward`, and whether it was claimed is kept in `save`.
    WinStreakFloorItem(const ViewServices& view, const RewardServices& reward, SaveLoadGameData& save,
                       const WinStreakEventController& tower, int floorIndex);

    void UpdateUI() { emit changed(); }
    Q_INVOKABLE void ShowChestInfo(QPointF position);
    Q_INVOKABLE void ClaimReward(QPointF position);

    bool IsTop() const;
    QString Sprite() const;
    QVariantList Rewards() const;
    bool IsReached() const;
    bool IsClaimed() const;

private:
    const RewardServices rewardServices_;
    SaveLoadGameData& save_;
    const WinStreakEventController& tower_;
    int floorIndex_;
    RewardData reward_;
};

} // namespace brivane
