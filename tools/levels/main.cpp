/*
 * Turns a command line into one call of a level tool and its result into an exit code.
 * ParseArguments fills an Arguments with defaults and overrides, and Run picks the command and
 * passes on only the values it needs. A command that returns false or throws gives 1, a mistake in
 * the command line gives 2 along with the usage text, and success gives 0. Results go to standard
 * output or files, and complaints to standard error.
 */
#include "board/BrivaneConstant.h"
#include "levels/SimulateCommand.h"
#include "levels/design/GenerateCommand.h"
#include "levels/files/JsonReorderer.h"
#include "levels/files/SortAndCopyLevels.h"
#include "levels/play/PlayCommand.h"

#include <getopt.h>

#include <charconv>
#include <iostream>

namespace {

using namespace brivane;

constexpr std::string_view USAGE = R"(Usage: brivane-levels COMMAND [PATH] [OPTIONS]

Commands:
  summary FOLDER    Write LevelLogs.txt: objectives plus items, a line for each level after the first.
  renumber FOLDER   Copy the files to new numbers in the same folder, from easy to hard.
  reorder FILE      Write ModifiedJson.json: FILE with each block's upper and lower keys swapped.
  simulate          Try drops. Reads {"level", "column", "keys"} a line from standard input and
                    prints {"depth", "archived", "point", "items"} or {"error"} for each.
  play FOLDER       Let two bots play each level, and print how often each of them wins.
  generate FOLDER   Design and tune levels, replacing their files. Levels 1 to 20 are made by hand
                    and never written.

Options:
  --first N         The number of the first level file (default 1).
  --last N          The last level to play or generate (default 199).
  --plays N         How often each bot plays each level (default 200).
  --seed N          The seed for play and generate (default 1).
  --plot FILE       Make play also draw its win rates, as SVG.
  --out FOLDER      Where summary and reorder write (default: the current folder).
  -h, --help        Show this text.
)";

// A type of its own lets main tell a mistyped command line from a command that failed while
// running.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Arguments {
    std::string command;
    std::filesystem::path path;
    std::filesystem::path out = ".";
    std::filesystem::path plot;
    int first = 1;
    int last = BrivaneConstant::MAX_LEVEL;
    int plays = 200;
    int seed = 1;
    bool help = false;

    // Checks only that a path was given, not that it exists. Being checked here rather than while
    // parsing, it lets commands without a folder go through.
    const std::filesystem::path& Folder() const {
        if (path.empty())
            throw UsageError(command + " needs a folder");
        return path;
    }

    // Equal numbers pass, so --first 5 --last 5 is a valid range. A --first above the default last
    // level needs a --last as well.
    LevelBatch Batch() const {
        if (last < first)
            throw UsageError("--last comes before --first");
        return {Folder(), first, last, static_cast<std::uint64_t>(seed)};
    }
};

int ParseNumber(std::string_view text, int min) {
    constexpr int MAX = 1'000'000;
    int value = 0;
    // from_chars stops at the first character that is no digit, so "12x" reads as 12 and only the
    // comparison with the end rejects it. Empty text and numbers too big for an int set the error
    // code instead.
    const auto read = std::from_chars(text.begin(), text.end(), value);
    if (read.ec != std::errc{} || read.ptr != text.end() || value < min || value > MAX)
        throw UsageError("expected a number from " + std::to_string(min) + " to " + std::to_string(MAX) +
                         ", found \"" + std::string(text) + '"');
    return value;
}

Arguments ParseArguments(int argc, char** argv) {
    // The letters are only the values the switch below receives. Just -h also works as a short
    // option, because the option string passed to getopt_long names no other. The empty entry
    // marks the end of the table.
    static constexpr option OPTIONS[] = {
        {"first", required_argument, nullptr, 'f'}, {"last", required_argument, nullptr, 'l'},
        {"plays", required_argument, nullptr, 'n'}, {"seed", required_argument, nullptr, 's'},
        {"plot", required_argument, nullptr, 'p'},  {"out", required_argument, nullptr, 'o'},
        {"help", no_argument, nullptr, 'h'},        {}};
    Arguments arguments;
    // getopt_long keeps its place in the globals optind and optarg. The GNU version moves other
    // words behind the options, so options may follow the command and its path, and optind ends at
    // the first of those words.
    for (int found; (found = getopt_long(argc, argv, "h", OPTIONS, nullptr)) != -1;) {
        switch (found) {
        case 'f':
            arguments.first = ParseNumber(optarg, 0);
            break;
        case 'l':
            arguments.last = ParseNumber(optarg, 0);
            break;
        case 'n':
            arguments.plays = ParseNumber(optarg, 1);
            break;
        case 's':
            arguments.seed = ParseNumber(optarg, 0);
            break;
        case 'p':
            arguments.plot = optarg;
            break;
        case 'o':
            arguments.out = optarg;
            break;
        case 'h':
            arguments.help = true;
            break;
        default:
            // getopt_long has by default already printed which option was wrong, so this message
            // stays short.
            throw UsageError("bad option");
        }
    }
    if (optind < argc)
        arguments.command = argv[optind++];
    if (optind < argc)
        arguments.path = argv[optind++];
    if (optind < argc)
        throw UsageError("too many arguments");
    return arguments;
}

bool Run(const Arguments& arguments) {
    const std::string& command = arguments.command;
    // Help wins over whatever command was named, but the whole line has been parsed by now, so a
    // bad option is reported even next to --help.
    if (arguments.help) {
        std::cout << USAGE;
        return true;
    }
    if (command == "summary")
        return SortAndCopyLevels(arguments.Folder(), arguments.first, std::cerr).Logg(arguments.out);
    if (command == "renumber")
        return SortAndCopyLevels(arguments.Folder(), arguments.first, std::cerr).CopyAndPaste();
    if (command == "reorder")
        return JsonReorderer::Test(arguments.path, arguments.out, std::cerr);
    if (command == "play")
        return PlayLevels(arguments.Batch(), arguments.plays, arguments.plot, std::cout, std::cerr);
    if (command == "generate")
        return GenerateLevels(arguments.Batch(), std::cerr);
    if (command == "simulate") {
        if (!arguments.path.empty())
            throw UsageError("simulate reads standard input");
        return SimulateLines(std::cin, std::cout);
    }
    throw UsageError(command.empty() ? "no command given" : "unknown command \"" + command + '"');
}

} // namespace

int main(int argc, char** argv) {
    // Must run before any input or output. It frees the C++ streams from keeping step with C
    // stdio, which speeds up line by line work, but output mixed with printf could then appear out
    // of order.
    std::ios::sync_with_stdio(false);
    try {
        // UsageError is also a std::exception, so its handler has to stay first or the usage text
        // would never be shown.
        return Run(ParseArguments(argc, argv)) ? 0 : 1;
    } catch (const UsageError& error) {
        std::cerr << "brivane-levels: " << error.what() << "\n\n" << USAGE;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "brivane-levels: " << error.what() << '\n';
        return 1;
    }
}
