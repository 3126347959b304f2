/*
 * Answers simulation requests read as one JSON object per line. SimulateLines parses a line,
 * Simulate reads its members through ReadMember, fills a board at the given column and describes
 * the outcome, and a LevelError on the way becomes that line's answer. Answers are flushed one by
 * one, so a caller may wait for one before it sends the next request.
 */
#include "levels/SimulateCommand.h"

#include "board/generator/ItemGenerator.h"
#include "board/level/LevelFile.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>

namespace brivane {
namespace {

using LevelFile::Json;

template <typename Read>
auto ReadMember(const Json& request, const std::string& name, Read read) {
    // contains() is also false when the request is not an object, and the const operator[] below
    // needs a member that exists.
    if (!request.contains(name))
        throw LevelError('"' + name + "\" is missing");
    try {
        return read(request[name]);
    } catch (const LevelError& error) {
        throw LevelError(name + ": " + error.what());
    }
}

Json Simulate(const Json& request) {
    DataLevel level =
        ReadMember(request, "level", [](const Json& json) { return LevelFile::FromJson(json); });
    const int column = ReadMember(request, "column", LevelFile::IntFromJson);
    // The level has to be read first, because the key names are resolved through its own key
    // table.
    const BlockKeys keys = ReadMember(request, "keys", [&](const Json& json) {
        return LevelFile::BlockKeysFromJson(json, level.keyTable);
    });

    const VirtualBoard board(level);
    BoardSimulator simulator(level.BoardSizeX, level.BoardSizeY);
    simulator.RefreshData(board);
    const SimulateData result = simulator.SimulateFillBoardAt(column, keys, ItemGenerator::MAX_DEPTH);
    return {{"depth", result.depth},
            {"archived", LevelFile::ToJson(result.objectiveArchived)},
            {"point", LevelFile::ToJson(result.objectivePoint)},
            {"items", LevelFile::ToJson(DescribeItems(simulator.Board()), level.keyTable)}};
}

} // namespace

bool SimulateLines(std::istream& input, std::ostream& output) {
    bool allGood = true;
    for (std::string line; std::getline(input, line);) {
        // Blank lines get no answer, so answers pair up with the non-blank lines in order.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        Json answer;
        try {
            answer = Simulate(LevelFile::ParseJson(line));
        } catch (const LevelError& error) {
            answer = {{"error", error.what()}};
            allGood = false;
        }
        // An error may quote bytes that are not UTF-8.
        output << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allGood;
}

} // namespace brivane
