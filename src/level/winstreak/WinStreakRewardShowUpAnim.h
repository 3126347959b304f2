#pragma once

#include "engine/Node.h"
#include "framework/ui/ViewModel.h"
#include "level/winstreak/WinStreakRewardData.h"

namespace brivane {

struct LevelModule;

/// One reward on its way to its counter, in stage units.
class WinStreakGift final : public Node {
    Q_OBJECT
    Q_PROPERTY(QString amountText MEMBER amountText_ NOTIFY amountChanged)

public:
    void SetAmount(int amount) {
        amountText_ = QString("+%1").arg(amount);
        emit amountChanged();
    }

signals:
    void amountChanged();

private:
    QString amountText_;
};

/// Opens a level: the display pops in over a dimmed board, and the streak's moves and dice fly to it.
class WinStreakRewardShowUpAnim final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QObject* shadow READ Shadow CONSTANT)
    Q_PROPERTY(QObject* moveGift READ MoveGift CONSTANT)
    Q_PROPERTY(QObject* diceGift READ DiceGift CONSTANT)

public:
    explicit WinStreakRewardShowUpAnim(LevelModule& level);

    Routine IEWinStreakShowUp();
    void Hide();
    /// The same rewards without the show.
    void AddWinStreakRewardDirectly();

    Node* Shadow() { return &shadow_; }
    Node* MoveGift() { return &moveGift_; }
    Node* DiceGift() { return &diceGift_; }

private:
    Routine IEShow();
    Routine IEFlyGift(WinStreakRewardElement reward, Vec2 start);
    void Apply(WinStreakRewardElement reward);

    LevelModule& level_;
    Node shadow_;
    WinStreakGift moveGift_;
    WinStreakGift diceGift_;
};

} // namespace brivane
