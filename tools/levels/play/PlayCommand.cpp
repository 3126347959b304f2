/*
 * Plays each level of a batch with both bots, then prints their win rates as a table and, if
 * asked, draws them.
 */
#include "levels/play/PlayCommand.h"

#include "board/level/LevelFile.h"
#include "levels/files/TextFile.h"
#include "levels/play/Bot.h"
#include "levels/play/WinRatePlot.h"

#include <iomanip>

namespace brivane {
namespace {

void PrintTable(std::span<const LevelReport> reports, std::ostream& output) {
    // The number format stays set on the stream after this function returns.
    output << "level        type  moves  lookahead  random\n" << std::fixed << std::setprecision(1);
    for (const LevelReport& report : reports) {
        output << std::setw(5) << report.number << std::setw(12) << NameOf(report.type) << std::setw(7)
               << report.maxMove << std::setw(10) << 100 * report.lookahead << '%' << std::setw(7)
               << 100 * report.random << '%' << (report.IsFair() ? "\n" : "  out of range\n");
    }
}

} // namespace

bool PlayLevels(const LevelBatch& batch, int plays, const std::filesystem::path& plotFile,
                std::ostream& output, std::ostream& log) {
    // Each level has its own slot, so the reports end up in level order whatever order the levels
    // are played in.
    std::vector<LevelReport> reports(batch.Count());
    const auto play = [&](int number) {
        const auto path = batch.PathOf(number);
        const DataLevel level = LevelFile::ParsePlayable(ReadTextFile(path), path.string());
        const auto winRate = [&](Bot bot) {
            // Both bots get the same seed, so a given play starts from the same random state for
            // either.
            return PlayRepeatedly(level, bot, plays, batch.SeedOf(number)).WinRate();
        };
        reports[number - batch.first] = {number, level.LevelType, level.MaxMove, winRate(Bot::Lookahead),
                                         winRate(Bot::Random)};
    };
    // Stops before any output, so a partly filled table is never printed or plotted.
    if (!batch.ForEach(play, log))
        return false;

    PrintTable(reports, output);
    if (!plotFile.empty())
        WriteTextFile(plotFile, PlotWinRates(reports));
    return true;
}

} // namespace brivane
