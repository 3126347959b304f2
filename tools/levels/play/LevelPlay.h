#pragma once

#include "board/generator/ItemGenerator.h"

namespace brivane {

/// One attempt at a level on the game's rules and generator, without tools, boosters or continues.
class LevelPlay {
public:
    enum class State { Playing, Won, OutOfMoves, OutOfSpace };

    /// `random` must outlive the play.
    LevelPlay(const DataLevel& level, Random& random);

    State GetState() const;
    int MovesMade() const { return movesMade_; }
    /// What is still to collect.
    const ObjectiveCounts& Objectives() const { return objectives_; }
    const IBoard& Board() const { return board_; }

    BoardSimulator& Simulator() { return simulator_; }
    const BlockKeys& WaitingBlock() const { return waitingBlock_; }

    /// What dropping the waiting block into `column` would do, to the last wave.
    SimulateData Preview(int column);
    /// The board as the last preview left it.
    const IBoard& PreviewedBoard() const { return simulator_.Board(); }

    void Drop(int column);

private:
    void DealBlock();

    VirtualBoard board_;
    BoardSimulator simulator_;
    ItemGenerator generator_;
    ObjectiveCounts objectives_;
    BlockKeys waitingBlock_{};
    int maxMove_;
    int movesMade_ = 0;
};

} // namespace brivane
