/*
 * Reads a level from JSON text into a DataLevel. Parse turns the text into a JSON tree, then
 * Reader walks it member by member, with Enter keeping the path so that an error can say where it
 * arose. Without a handler the first error ends the reading; with one, the error is reported and
 * the walk goes on at the next member or element. ParsePlayable adds the checks the game needs,
 * and the file name is put in front of errors from both steps.
 */
#include "board/level/LevelFile.h"

#include "board/BrivaneConstant.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace brivane::LevelFile {
namespace {

constexpr int MAX_NESTING = 64;

// A number is quoted by value, as in "found 70", while other values are named by type only, which
// keeps a large object out of the message.
void Expect(bool holds, const Json& json, std::string_view wanted) {
    if (!holds)
        throw LevelError("expected " + std::string(wanted) + ", found " +
                         (json.is_number() ? json.dump() : json.type_name()));
}

// Puts a place in front of a LevelError; other exceptions pass through unchanged.
template <typename Read>
auto Within(std::string_view place, Read read) {
    try {
        return read();
    } catch (const LevelError& error) {
        throw LevelError(std::string(place) + ": " + error.what());
    }
}

float ReadWeight(const Json& json) {
    // Compared as a double before narrowing, so 1e39, too large for a float, is refused instead of
    // being converted out of range.
    Expect(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max(), json,
           "a number");
    return json.get<float>();
}

int ReadBoardSize(const Json& json) {
    const int size = IntFromJson(json);
    Expect(size >= 1 && size <= BrivaneConstant::MAX_BOARD_SIZE, json,
           "a size from 1 to " + std::to_string(BrivaneConstant::MAX_BOARD_SIZE));
    return size;
}

/// A map key or an enumeration's name.
template <typename T>
T FromText(const std::string& text) {
    if constexpr (BoardEnum<T>) {
        if (const auto value = ParseBoardEnum<T>(text))
            return *value;
    } else {
        T value{};
        const char* end = text.data() + text.size();
        // The whole text must be used up: "3" is read, but "3x" is refused, and so is " 3", as
        // from_chars skips no spaces.
        if (const auto read = std::from_chars(text.data(), end, value);
            read.ec == std::errc{} && read.ptr == end)
            return value;
    }
    throw LevelError("unknown value \"" + text + '"');
}

template <BoardEnum Enum>
Enum ReadEnum(const Json& json) {
    Expect(json.is_string() || json.is_number_integer(), json, "a name");
    // An integer is passed on as its digits, 2 as "2", and ParseBoardEnum decides whether that is
    // a value.
    return FromText<Enum>(json.is_string() ? json.get<std::string>() : json.dump());
}

ItemKey ReadKey(const Json& json, KeyTable& keyTable) {
    if (json.is_null())
        return ItemKey::NONE;
    Expect(json.is_string(), json, "a key");
    // Intern's length_error becomes a LevelError, because Enter catches nothing else and could not
    // add the place.
    try {
        return keyTable.Intern(json.get_ref<const std::string&>());
    } catch (const std::length_error& error) {
        throw LevelError(error.what());
    }
}

/// Walks one level, keeping track of where it is so that an error can say.
class Reader {
public:
    // Only a reference is kept, so the handler must outlive the reader.
    explicit Reader(const ErrorHandler& onError) : onError_(onError) {}

    // Callable only on an rvalue, since it moves the level out and leaves the reader spent.
    DataLevel Read(const Json& json) && {
        Members(json, [this](const std::string& name, const Json& value) { ReadMember(name, value); });
        return std::move(level_);
    }

private:
    /// An error that already names its place.
    struct PlacedError : LevelError {
        using LevelError::LevelError;
    };

    // The order matters: a null for one of the first four names is an error, while for the members
    // after the null test it means keeping the default. Names not listed here are ignored.
    void ReadMember(const std::string& name, const Json& value) {
        if (name == "MaxMove")
            level_.MaxMove = IntFromJson(value);
        else if (name == "BoardSizeX")
            level_.BoardSizeX = ReadBoardSize(value);
        else if (name == "BoardSizeY")
            level_.BoardSizeY = ReadBoardSize(value);
        else if (name == "LevelType")
            level_.LevelType = ReadEnum<LevelType>(value);
        else if (value.is_null())
            return;
        else if (name == "JellyColorKeyInUses")
            level_.JellyColorKeyInUses = ReadKeys(value);
        else if (name == "Objectives")
            ReadObjectives(value);
        else if (name == "ItemDatas")
            Elements(value, [this](const Json& item) { level_.ItemDatas.push_back(ReadItem(item)); });
        else if (name == "ShapeSplitTypePresetPercentages")
            ReadWeights(value, level_.ShapeSplitTypePresetPercentages);
        else if (name == "ShapeSplitTypeDecreasePercentages")
            ReadWeights(value, level_.ShapeSplitTypeDecreasePercentages);
        else if (name == "DepthPresetPercentages")
            ReadWeights(value, level_.DepthPresetPercentages);
        else if (name == "DepthDecreasePercentages")
            ReadWeights(value, level_.DepthDecreasePercentages);
        else if (name == "PresetSpawnBlocks")
            Elements(value, [this](const Json& keys) {
                level_.PresetSpawnBlocks.push_back(BlockKeysFromJson(keys, level_.keyTable));
            });
    }

    // With a handler, a bad member leaves its default and the item is still added. An element that
    // isn't an object throws before push_back, so that item is left out.
    GridItemData ReadItem(const Json& json) {
        GridItemData item;
        Members(json, [&](const std::string& name, const Json& value) {
            if (name == "ItemType")
                item.ItemType = ReadEnum<ItemType>(value);
            else if (name == "ItemLevel")
                item.ItemLevel = IntFromJson(value);
            else if (name == "GridPosition")
                item.GridPosition = ReadCell(value);
            else if (name == "SubItemKeys" && !value.is_null())
                item.SubItemKeys = ReadKeys(value);
        });
        return item;
    }

    Cell ReadCell(const Json& json) {
        Cell cell;
        Members(json, [&](const std::string& name, const Json& value) {
            if (name == "x")
                cell.x = IntFromJson(value);
            else if (name == "y")
                cell.y = IntFromJson(value);
        });
        return cell;
    }

    // With a handler, a bad key is left out and the list gets shorter. Four keys with one bad give
    // three, which GridItemData::GetBlockKeys then turns down.
    std::vector<ItemKey> ReadKeys(const Json& json) {
        std::vector<ItemKey> keys;
        Elements(json, [&](const Json& key) { keys.push_back(ReadKey(key, level_.keyTable)); });
        return keys;
    }

    void ReadObjectives(const Json& json) {
        Members(json, [this](const std::string& name, const Json& value) {
            // Read before the map is touched, so a bad count leaves no entry behind.
            const int count = IntFromJson(value);
            level_.Objectives[FromText<ObjectiveType>(name)] = count;
        });
    }

    // Writes into the table the level already has, so a key the file doesn't mention keeps its
    // default weight.
    template <typename Key>
    void ReadWeights(const Json& json, WeightTable<Key>& table) {
        Members(json, [&](const std::string& name, const Json& value) {
            table.Set(FromText<Key>(name), ReadWeight(value));
        });
    }

    template <typename Visit>
    void Members(const Json& json, Visit visit) {
        Expect(json.is_object(), json, "an object");
        for (const auto& member : json.items())
            Enter((path_.empty() ? "" : ".") + member.key(), [&] { visit(member.key(), member.value()); });
    }

    template <typename Visit>
    void Elements(const Json& json, Visit visit) {
        Expect(json.is_array(), json, "an array");
        for (std::size_t i = 0; i < json.size(); ++i)
            Enter('[' + std::to_string(i) + ']', [&] { visit(json[i]); });
    }

    // Runs `read` with `step` added to the path, which grows into places such as
    // ItemDatas[2].GridPosition.x.
    template <typename ReadValue>
    void Enter(const std::string& step, ReadValue read) {
        const std::size_t outerLength = path_.size();
        path_ += step;
        try {
            // The innermost Enter has the full path, so it names the place. Outer calls must let a
            // PlacedError through untouched, or the path would be added again at each level; hence
            // its catch comes first.
            read();
        } catch (const PlacedError&) {
            throw;
        } catch (const LevelError& error) {
            const PlacedError placed(path_ + ": " + error.what());
            if (!onError_)
                throw placed;
            onError_(placed);
        }
        // Reached after a success or a handled error, so the next sibling starts from the outer
        // path. After a throw the reader is not used again.
        path_.resize(outerLength);
    }

    const ErrorHandler& onError_;
    DataLevel level_;
    std::string path_;
};

} // namespace

std::string FileName(int number) {
    return "DataLevel_" + std::to_string(number) + ".json";
}

// Broken JSON, or a top level that isn't an object, throws even with a handler, as neither error
// arises inside Enter.
DataLevel Parse(std::string_view text, std::string_view fileName, const ErrorHandler& onError) {
    return Within(fileName, [&] { return FromJson(ParseJson(text), onError); });
}

DataLevel ParsePlayable(std::string_view text, std::string_view fileName) {
    DataLevel level = Parse(text, fileName);
    Within(fileName, [&] { level.CheckPlayable(); });
    return level;
}

Json ParseJson(std::string_view text) {
    try {
        // The callback runs during parsing, so deep nesting stops it early. Its LevelError is not
        // a Json::exception and passes the catch below unchanged. Returning true keeps each value.
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > MAX_NESTING)
                throw LevelError("nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        throw LevelError(std::string("not JSON: ") + error.what());
    }
}

DataLevel FromJson(const Json& json, const ErrorHandler& onError) {
    return Reader(onError).Read(json);
}

int IntFromJson(const Json& json) {
    using Limits = std::numeric_limits<int>;
    // The range is tested as a double, which holds each 32-bit integer exactly, so 3000000000 is
    // refused rather than wrapped. 2.0 is refused too, being a floating-point number in JSON.
    Expect(json.is_number_integer() && json.get<double>() >= Limits::min() &&
               json.get<double>() <= Limits::max(),
           json, "a 32-bit integer");
    return json.get<int>();
}

// All or nothing: one bad key throws for the whole block. ReadKey accepts null as NONE, which an
// item may hold but a block to be dealt may not.
BlockKeys BlockKeysFromJson(const Json& json, KeyTable& keyTable) {
    BlockKeys keys;
    if (!json.is_array() || json.size() != keys.size())
        throw LevelError("expected an array of four keys");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = ReadKey(json[i], keyTable);
        if (keys[i] == ItemKey::NONE)
            throw LevelError("a key cannot be empty");
    }
    return keys;
}

} // namespace brivane::LevelFile
