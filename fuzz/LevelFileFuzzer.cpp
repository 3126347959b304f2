/*
 * Feeds arbitrary text to the level reader, then writes, rereads and plays what the strict parse
 * accepts. A LevelError is a normal refusal, while a changed item count aborts.
 */
#include "board/generator/ItemGenerator.h"
#include "board/level/LevelFile.h"

#include <cstdlib>

using namespace brivane;

namespace {

/// Whatever the reader lets through must be safe to play.
void PlayThreeMoves(const DataLevel& level) {
    Random random(1);
    ItemGenerator generator(level, random);
    VirtualBoard board(level);
    BoardSimulator simulator(level.BoardSizeX, level.BoardSizeY);
    for (int column = 0; column < 3; ++column) {
        const BlockKeys keys = generator.NextBlock(board, level.GetValidatedObjectives());
        simulator.RefreshData(board);
        simulator.SimulateFillBoardAt(column, keys, ItemGenerator::MAX_DEPTH);
        // Carries the outcome of this move over, so that the next block is chosen for the new
        // board.
        board.FillGridItems(simulator.Board());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DataLevel level;
    try {
        // This result is overwritten at once; the call is there to run the parser with a handler
        // that ignores the errors it is given.
        LevelFile::Parse(text, "lenient", [](const LevelError&) {});
        level = LevelFile::ParsePlayable(text, "strict");
    } catch (const LevelError&) {
        return 0;
    }

    const std::string written = LevelFile::Write(level);
    if (LevelFile::Parse(written, "written").ItemDatas.size() != level.ItemDatas.size())
        std::abort();
    PlayThreeMoves(level);
    return 0;
}
