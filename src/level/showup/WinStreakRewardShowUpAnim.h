#pragma once

#include "engine/Node.h"
#include "framework/ui/ViewModel.h"
#include "level/winstreak/WinStreakRewardData.h"

namespace brivane {

class DiceController;
class WinStreakController;
struct LevelStage;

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
    WinStreakRewardShowUpAnim(const LevelStage& stage, DiceController& dice, WinStreakController& winStreak);

    /// `top` is the display above the board, which comes in with the gifts.
    Routine IEWinStreakShowUp(Node& top);
    void Hide();
    /// The same rewards without the show.
    void AddWinStreakRewardDirectly();

    Node* Shadow() { return &shadow_; }
    Node* MoveGift() { return &moveGift_; }
    Node* DiceGift() { return &diceGift_; }

    /// The streak's bonus moves, for the level to add.
    Signal<int> BonusMoves;

private:
    Routine IEShow();
    Routine IEFlyGift(WinStreakRewardElement reward, Vec2 start);
    void Apply(WinStreakRewardElement reward);

    const LevelStage& stage_;
    DiceController& dice_;
    WinStreakController& winStreak_;
    Node shadow_;
    WinStreakGift moveGift_;
    WinStreakGift diceGift_;
};

} // namespace brivane
