#pragma once

#include "board/BrivaneConstant.h"
#include "framework/pools/Pool.h"
#include "level/dice/DicePanel.h"

namespace brivane {

class BoardController;
struct LevelStage;

/// The "+10" that rises from the dice panel, in stage units from it.
class FxArchiveDice final : public Node {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text_ NOTIFY textChanged)

public:
    Tween Show(int amount, double seconds);

signals:
    void textChanged();

private:
    QString text_;
};

/// Gathers a level's dice points and, after a win, rolls the dice they make for coins.
class DiceController {
public:
    DiceController(const LevelStage& stage, BoardController& board);

    void Setup();
    void CollectDice(int amount);
    Routine IEHandleDiceEndGame();

    bool IsShowRollDice() const { return DiceCollected() > 0; }
    int DiceCollected() const { return dicePointCollected_ / BrivaneConstant::MAX_DICE_FILL; }
    /// Only those that have landed.
    int CoinCollected() const { return coinCollected_; }
    ObjectList<FxArchiveDice>& Popups() { return popups_.Nodes(); }
    /// The dice's corner of the level's display.
    DicePanel& Panel() { return panel_; }

    /// A rolled coin has landed: the win owes one more.
    Signal<> CoinLanded;

private:
    Routine IEShowPopups();
    Routine IERollDice(int column, int face);
    Routine IEPlayFxCoin(int amount, Vec2 startPos);
    Routine IEFlyCoin(Vec2 startPos, bool isPlayFx);

    const LevelStage& stage_;
    BoardController& board_;
    DicePanel panel_;
    int dicePointCollected_ = 0;
    int coinCollected_ = 0;
    std::deque<int> fxArchiveRequest_;
    double timer_ = 0;
    TaskHandle popupTask_;
    SimplePool<FxArchiveDice> popups_;
};

} // namespace brivane
