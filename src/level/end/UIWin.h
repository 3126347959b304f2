/*
 * Declares the win screen, which takes its coins from Setup, shows them in Show and pays them from
 * either button through NextLevel.
 */
#pragma once

#include "level/end/LevelPopup.h"
#include "level/end/WinReward.h"

namespace brivane {

/// The win screen, which pays the level's coins and leads home.
class UIWin final : public LevelPopup {
    Q_OBJECT
    Q_PROPERTY(QString levelText MEMBER txtLevel_ NOTIFY changed)
    Q_PROPERTY(QString coinReward MEMBER txtCoinReward_ NOTIFY changed)
    Q_PROPERTY(QString piggyReward MEMBER txtPiggyReward_ NOTIFY changed)
    Q_PROPERTY(QString adsBonusReward MEMBER txtAdsBonusReward_ NOTIFY changed)

public:
    using LevelPopup::LevelPopup;

    // Call it before Show, which counts up to this amount, and to three times it for the piggy
    // bank.
    void Setup(int coinReward) { coinReward_ = coinReward; }
    void Show() override;

    Q_INVOKABLE void OnClickNext();
    Q_INVOKABLE void OnClickAdsBonus();

private:
    void CountUp(QString& label, int to, bool isBonus);
    void NextLevel(int bonusCoins);
    void QueueHomePopups();
    void FillPiggyBank();

    // Without a Setup, a win pays the base alone.
    int coinReward_ = WinReward::kBaseCoins;
    QString txtLevel_;
    QString txtCoinReward_;
    QString txtPiggyReward_;
    QString txtAdsBonusReward_;
};

} // namespace brivane
