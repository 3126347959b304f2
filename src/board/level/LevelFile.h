#pragma once

#include "board/level/DataLevel.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>

/// The JSON form of a level. Everything that reads throws `LevelError`.
namespace brivane::LevelFile {

using Json = nlohmann::ordered_json;

/// Told of a member that does not fit; reading then goes on without that member.
using ErrorHandler = std::function<void(const LevelError&)>;

/// "DataLevel_7.json".
std::string FileName(int number);

/// Reads the text of a file. An error starts with `fileName`.
DataLevel Parse(std::string_view text, std::string_view fileName, const ErrorHandler& onError = {});

/// `Parse`, then `DataLevel::CheckPlayable`: how the game loads a level.
DataLevel ParsePlayable(std::string_view text, std::string_view fileName);

/// Parses any JSON, refusing nesting deep enough to overflow the stack.
Json ParseJson(std::string_view text);

DataLevel FromJson(const Json& json, const ErrorHandler& onError = {});
int IntFromJson(const Json& json);
BlockKeys BlockKeysFromJson(const Json& json, KeyTable& keyTable);

Json ToJson(const DataLevel& level);
Json ToJson(const std::vector<GridItemData>& items, const KeyTable& keyTable);
Json ToJson(const ObjectiveCounts& counts);

/// The text of a file, with an item to a line.
std::string Write(const DataLevel& level);

} // namespace brivane::LevelFile
