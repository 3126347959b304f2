/*
 * Writes a level as JSON text that the reader accepts by the same member names. ToJson builds the
 * tree, turning keys and enumerations into their names, and Write lays it out by hand, so that
 * lists of items and presets get a line per element while other values stay on one line. Member
 * order is kept, as Json is an ordered type.
 */
#include "board/level/LevelFile.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <span>

namespace brivane::LevelFile {
namespace {

Json KeysToJson(std::span<const ItemKey> keys, const KeyTable& keyTable) {
    Json json = Json::array();
    for (const ItemKey key : keys)
        json.push_back(keyTable.Name(key));
    return json;
}

/// By way of its shortest text, or 0.1f would be written 0.10000000149.
Json WeightToJson(float weight) {
    char text[32];
    // to_chars adds no terminating zero, so the end pointer it returns marks where parsing stops.
    // The weight must be finite: an infinity would come out as letters, which the parser refuses.
    return Json::parse(text, std::to_chars(std::begin(text), std::end(text), weight).ptr);
}

template <typename Key>
Json WeightsToJson(const WeightTable<Key>& table) {
    Json json = Json::object();
    for (const auto& [key, weight] : table) {
        // JSON member names must be text, so a depth such as 3 becomes "3", which the reader turns
        // back into a number.
        if constexpr (BoardEnum<Key>)
            json[std::string(NameOf(key))] = WeightToJson(weight);
        else
            json[std::to_string(key)] = WeightToJson(weight);
    }
    return json;
}

} // namespace

Json ToJson(const ObjectiveCounts& counts) {
    Json json = Json::object();
    for (const auto& [type, count] : counts)
        json[std::string(NameOf(type))] = count;
    return json;
}

Json ToJson(const std::vector<GridItemData>& items, const KeyTable& keyTable) {
    Json json = Json::array();
    for (const GridItemData& item : items) {
        // Braces holding only pairs that start with a string become an object; a single entry of
        // another form would turn the whole list into an array.
        json.push_back({{"ItemType", NameOf(item.ItemType)},
                        {"ItemLevel", item.ItemLevel},
                        {"GridPosition", {{"x", item.GridPosition.x}, {"y", item.GridPosition.y}}},
                        {"SubItemKeys", KeysToJson(item.SubItemKeys, keyTable)}});
    }
    return json;
}

Json ToJson(const DataLevel& level) {
    Json presets = Json::array();
    for (const BlockKeys& keys : level.PresetSpawnBlocks)
        presets.push_back(KeysToJson(keys, level.keyTable));

    // This order is the order of the members in the file.
    return {{"MaxMove", level.MaxMove},
            {"BoardSizeX", level.BoardSizeX},
            {"BoardSizeY", level.BoardSizeY},
            {"LevelType", NameOf(level.LevelType)},
            {"JellyColorKeyInUses", KeysToJson(level.JellyColorKeyInUses, level.keyTable)},
            {"Objectives", ToJson(level.Objectives)},
            {"ItemDatas", ToJson(level.ItemDatas, level.keyTable)},
            {"ShapeSplitTypePresetPercentages", WeightsToJson(level.ShapeSplitTypePresetPercentages)},
            {"ShapeSplitTypeDecreasePercentages", WeightsToJson(level.ShapeSplitTypeDecreasePercentages)},
            {"DepthPresetPercentages", WeightsToJson(level.DepthPresetPercentages)},
            {"DepthDecreasePercentages", WeightsToJson(level.DepthDecreasePercentages)},
            {"PresetSpawnBlocks", presets}};
}

std::string Write(const DataLevel& level) {
    const Json json = ToJson(level);
    std::string text;
    for (const auto& [name, value] : json.items()) {
        // The first member opens the brace and later ones start with a comma. Names go in without
        // escaping, which holds because ToJson uses fixed plain names.
        text += (text.empty() ? "{\n  \"" : ",\n  \"") + name + "\": ";
        // Empty lists, lists of plain values and anything that isn't a list go on one line.
        // Presets are lists of lists, so they are spread out like items.
        if (!value.is_array() || value.empty() || value.front().is_primitive()) {
            text += value.dump();
            continue;
        }
        // The first element is known by its address, so the loop must go by reference; a copy
        // would never match.
        for (const Json& element : value)
            text += (&element == &value.front() ? "[\n    " : ",\n    ") + element.dump();
        text += "\n  ]";
    }
    return text + "\n}\n";
}

} // namespace brivane::LevelFile
