/*
 * Plays a level drop by drop. Each drop is simulated, the simulated board becomes the real one,
 * and what was collected comes off the objectives. A new block is dealt only while play goes on.
 */
#include "levels/play/LevelPlay.h"

namespace brivane {

LevelPlay::LevelPlay(const DataLevel& level, Random& random)
    : board_(level),
      simulator_(level.BoardSizeX, level.BoardSizeY),
      generator_(level, random),
      objectives_(level.GetValidatedObjectives()),
      maxMove_(level.MaxMove) {
    DealBlock();
}

LevelPlay::State LevelPlay::GetState() const {
    // Checked first, so a last move that meets the objectives wins even on a full board.
    if (std::ranges::all_of(objectives_, [](const auto& objective) { return objective.count <= 0; }))
        return State::Won;
    if (movesMade_ >= maxMove_)
        return State::OutOfMoves;
    return board_.CheckEmptyLastRow() ? State::Playing : State::OutOfSpace;
}

SimulateData LevelPlay::Preview(int column) {
    return simulator_.SimulateFillBoardAt(column, waitingBlock_, BoardSimulator::EVERY_WAVE);
}

void LevelPlay::Drop(int column) {
    const SimulateData result = Preview(column);
    board_.FillGridItems(PreviewedBoard());
    ++movesMade_;
    for (const auto& [type, count] : result.objectiveArchived) {
        if (objectives_.Contains(type))
            objectives_[type] = std::max(0, objectives_.Get(type) - count);
    }
    if (GetState() == State::Playing)
        DealBlock();
}

void LevelPlay::DealBlock() {
    waitingBlock_ = generator_.NextBlock(board_, objectives_);
    // Previews start from this state, so it must follow each change to the board.
    simulator_.RefreshData(board_);
}

} // namespace brivane
