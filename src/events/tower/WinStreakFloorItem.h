#pragma once

#include "framework/resources/RewardData.h"
#include "framework/ui/ViewModel.h"

#include <QVariantList>

namespace brivane {

class Bootstrap;
class GameResourceManager;
class RewardPopups;
class SaveLoadGameData;
class VFXController;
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
    /// What a floor shows and what claiming its prize touches.
    struct Uses {
        SaveLoadGameData& save;
        GameResourceManager& resources;
        const Bootstrap& bootstrap;
        RewardPopups& rewards;
        VFXController& vfx;
    };

    WinStreakFloorItem(const ViewServices& view, const Uses& uses, const WinStreakEventController& tower,
                       int floorIndex);

    void UpdateUI() { emit changed(); }
    Q_INVOKABLE void ShowChestInfo(QPointF position);
    Q_INVOKABLE void ClaimReward(QPointF position);

    bool IsTop() const;
    QString Sprite() const;
    QVariantList Rewards() const;
    bool IsReached() const;
    bool IsClaimed() const;

private:
    const Uses uses_;
    const WinStreakEventController& tower_;
    int floorIndex_;
    RewardData reward_;
};

} // namespace brivane
