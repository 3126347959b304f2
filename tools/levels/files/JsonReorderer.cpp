/*
 * Rewrites a level's JSON so that a block's four keys go from top row first to bottom row first.
 * Reorder parses the text and builds a new object from a fixed list of members, converting them
 * with Each, Text and Integer, and drops the rest. Test wraps it with reading, writing and
 * logging. The swap is its own inverse, so converting a file twice puts the old key order back.
 */
#include "levels/files/JsonReorderer.h"

#include "board/level/LevelFile.h"
#include "levels/files/TextFile.h"

#include <nlohmann/json.hpp>

namespace brivane::JsonReorderer {
namespace {

using LevelFile::Json;

// Names pass through as text, known to the game or not, so this does not go by way of `DataLevel`.

Json Member(const Json& object, const char* name) {
    // A missing member gives null, which Text and Each pass on to the output.
    return object.value(name, Json());
}

int Integer(const Json& object, const char* name) {
    // A missing number counts as 0.
    return LevelFile::IntFromJson(object.value(name, Json(0)));
}

Json Text(const Json& json) {
    if (json.is_structured())
        throw LevelError(std::string("expected a text, found ") + json.type_name());
    // Numbers and booleans turn into their JSON text, so 5 becomes "5".
    return json.is_string() || json.is_null() ? json : Json(json.dump());
}

/// Copies a list or a map, converting each value. Null stays null.
template <typename Convert>
Json Each(Json json, Json::value_t type, Convert convert) {
    if (!json.is_null() && json.type() != type)
        throw LevelError(std::string("expected an ") + Json(type).type_name() + ", found " +
                         json.type_name());
    for (Json& value : json)
        value = convert(value);
    return json;
}

Json ReorderItem(const Json& item) {
    Json keys = Each(Member(item, "SubItemKeys"), Json::value_t::array, Text);
    // [a, b, c, d] becomes [c, d, a, b]; a list of another length keeps its order.
    if (keys.size() == 4)
        keys = Json::array({keys[2], keys[3], keys[0], keys[1]});

    const Json position = item.value("GridPosition", Json::object());
    return {{"ItemType", Text(Member(item, "ItemType"))},
            {"ItemLevel", Integer(item, "ItemLevel")},
            {"GridPosition",
             {{"x", Integer(position, "x")},
              {"y", Integer(position, "y")},
              {"magnitude", position.value("magnitude", 0.0)},
              {"sqrMagnitude", position.value("sqrMagnitude", 0.0)}}},
            {"SubItemKeys", keys}};
}

} // namespace

std::string Reorder(std::string_view text) {
    using enum Json::value_t;
    const Json level = LevelFile::ParseJson(text);
    try {
        const Json reordered{
            {"MaxMove", Integer(level, "MaxMove")},
            {"BoardSizeX", Integer(level, "BoardSizeX")},
            {"BoardSizeY", Integer(level, "BoardSizeY")},
            {"JellyColorKeyInUses", Each(Member(level, "JellyColorKeyInUses"), array, Text)},
            {"Objectives", Each(Member(level, "Objectives"), object, LevelFile::IntFromJson)},
            {"ItemDatas", Each(Member(level, "ItemDatas"), array, ReorderItem)}};
        return reordered.dump(2);
    } catch (const Json::exception& error) {
        // For instance, value() throws a type_error when called on something other than an object,
        // such as an item that is a number.
        throw LevelError(error.what());
    }
}

bool Test(const std::filesystem::path& jsonFile, const std::filesystem::path& outputFolder,
          std::ostream& log) {
    if (jsonFile.empty()) {
        log << "No JSON file assigned!\n";
        return false;
    }
    const auto path = outputFolder / "ModifiedJson.json";
    try {
        // The conversion finishes before WriteTextFile is called, so a level that cannot be
        // converted leaves an earlier output file as it was.
        WriteTextFile(path, Reorder(ReadTextFile(jsonFile)) + '\n');
    } catch (const LevelError& error) {
        log << jsonFile.string() << ": " << error.what() << '\n';
        return false;
    }
    log << "Modified JSON saved to: " << path.string() << '\n';
    return true;
}

} // namespace brivane::JsonReorderer
