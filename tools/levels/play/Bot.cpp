#include "levels/play/Bot.h"

#include "levels/play/LevelPlay.h"

#include <limits>

namespace brivane {
namespace {

// What the lookahead bot cares about, in points. Changing these changes every measured win rate.
constexpr int WIN = 1'000'000;
constexpr int LOSS = -WIN;
constexpr int WANTED_JELLY = 20;
constexpr int SPARE_JELLY = 8;
constexpr int WANTED_ITEM = 150;
constexpr int STEP_TOWARD_ITEM = 60;
constexpr int ROW_OUT_OF_REACH = -40;
constexpr int CROWDING = -2;

/// The row in which a block dropped into column `x` would land.
int Height(const IBoard& board, int x) {
    int height = board.BoardSizeY();
    while (height > 0 && board.Item(x, height - 1).IsEmpty())
        --height;
    return height;
}

/// Grows with the square of each column's height, so that the bot keeps the board low and level.
int Crowding(const IBoard& board) {
    int crowding = 0;
    for (int x = 0; x < board.BoardSizeX(); ++x)
        crowding += Height(board, x) * Height(board, x);
    return crowding;
}

bool HoldsCandy(const IParentItem* block) {
    return block && std::ranges::count(block->Keys(), ItemKey::CANDY) > 0;
}

bool IsWanted(const IGridSlot& slot, const ObjectiveCounts& objectives) {
    if (const IStatefulItem* obstacle = slot.Stateful())
        return objectives.Get(obstacle->GetObjectiveType()) > 0;
    return HoldsCandy(slot.Block()) && objectives.Get(ObjectiveType::CANDY) > 0;
}

/// The rows to dig down or build up before a block can land against each wanted item. Without this the
/// bot would leave a high box alone for ever, which no player does.
int RowsOutOfReach(const IBoard& board, const ObjectiveCounts& objectives) {
    int total = 0;
    for (const IGridSlot* slot : board.Slots()) {
        if (!IsWanted(*slot, objectives))
            continue;
        const Cell cell = slot->GridPosition();
        // On top of an obstacle it takes two drops to make a match: one to stay, one to match it.
        int rows = Height(board, cell.x) - cell.y - 1;
        if (slot->IsLocked())
            rows = std::abs(rows - 1);
        for (const int x : {cell.x - 1, cell.x + 1}) {
            if (x >= 0 && x < board.BoardSizeX())
                rows = std::min(rows, std::abs(Height(board, x) - cell.y));
        }
        total += rows;
    }
    return total;
}

int ScoreDrop(BoardSimulator& simulator, const BlockKeys& block, const ObjectiveCounts& wanted, int column) {
    const SimulateData drop = simulator.SimulateFillBoardAt(column, block, BoardSimulator::EVERY_WAVE);
    int score = SPARE_JELLY * drop.objectiveArchived.Get(ObjectiveType::JELLY);
    bool wins = true;
    for (const auto& [type, count] : wanted) {
        const int collected = std::min(count, drop.objectiveArchived.Get(type));
        wins = wins && collected == count;
        if (type == ObjectiveType::JELLY)
            score += WANTED_JELLY * collected;
        else if (count > 0)
            score += WANTED_ITEM * collected + STEP_TOWARD_ITEM * drop.objectivePoint.Get(type);
    }
    if (wins)
        return WIN;

    const IBoard& after = simulator.Board();
    if (!after.CheckEmptyLastRow())
        return LOSS;
    return score + CROWDING * Crowding(after) + ROW_OUT_OF_REACH * RowsOutOfReach(after, wanted);
}

} // namespace

int ChooseColumn(BoardSimulator& simulator, const BlockKeys& block, const ObjectiveCounts& wanted,
                 Random& random) {
    int best = 0;
    int bestScore = std::numeric_limits<int>::min();
    int ties = 0;
    for (int column = 0; column < simulator.Board().BoardSizeX(); ++column) {
        const int score = ScoreDrop(simulator, block, wanted, column);
        if (score > bestScore) {
            bestScore = score;
            ties = 0;
        }
        if (score == bestScore && random.Range(0, ++ties) == 0)
            best = column;
    }
    return best;
}

double PlayRecord::WinRateWithin(int moves) const {
    return static_cast<double>(std::ranges::upper_bound(winningMoves, moves) - winningMoves.begin()) / plays;
}

PlayRecord PlayRepeatedly(const DataLevel& level, Bot bot, int plays, std::uint64_t seed) {
    PlayRecord record{plays};
    Random seeds(seed);
    for (int i = 0; i < plays; ++i) {
        Random random(seeds.Next());
        LevelPlay play(level, random);
        while (play.GetState() == LevelPlay::State::Playing)
            play.Drop(bot == Bot::Lookahead
                          ? ChooseColumn(play.Simulator(), play.WaitingBlock(), play.Objectives(), random)
                          : random.Range(0, level.BoardSizeX));
        if (play.GetState() == LevelPlay::State::Won)
            record.winningMoves.push_back(play.MovesMade());
    }
    std::ranges::sort(record.winningMoves);
    return record;
}

} // namespace brivane
