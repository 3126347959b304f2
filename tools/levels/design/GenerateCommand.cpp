/*
 * Clips a batch to the generated levels, then designs and writes them on the batch's worker
 * threads.
 */
#include "levels/design/GenerateCommand.h"

#include "board/level/LevelFile.h"
#include "levels/design/DifficultyCurve.h"
#include "levels/design/LevelDesigner.h"
#include "levels/files/TextFile.h"

namespace brivane {

bool GenerateLevels(LevelBatch batch, std::ostream& log) {
    // A batch of 1 to 30 shrinks to 21 to 30, while 1 to 20 gives a count of 0 and is refused
    // below.
    batch.first = std::max(batch.first, DifficultyCurve::FIRST_GENERATED_LEVEL);
    if (batch.Count() < 1) {
        log << "Those levels are made by hand.\n";
        return false;
    }
    std::filesystem::create_directories(batch.folder);
    const auto generate = [&batch](int number) {
        WriteTextFile(batch.PathOf(number), LevelFile::Write(DesignLevel(number, batch.SeedOf(number))));
    };
    return batch.ForEach(generate, log);
}

} // namespace brivane
