/*
 * Summarises a folder of level files and renumbers them from easier to harder. Both jobs count a
 * level's goals with Tally: Logg reads levels by key through CVDataLevel, which keeps them in a
 * dictionary, while CopyAndPaste reads the folder directly, sorts by IsEasier and writes the texts
 * back under new numbers. Both clear `failed_` at the start and LogError sets it, so a run can go
 * on after a bad file and still return false.
 */
#include "levels/files/SortAndCopyLevels.h"

#include "board/level/LevelFile.h"
#include "levels/files/TextFile.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace brivane {
namespace {

namespace fs = std::filesystem;

constexpr int SUMMARY_LINES = 173;
constexpr std::array KEY_ORDER{ObjectiveType::JELLY, ObjectiveType::CANDY, ObjectiveType::ICED_CONTAINER,
                               ObjectiveType::WOODEN_BOX};

struct SourceFile {
    fs::path path;
    std::string text;
    ObjectiveCounts tally;
};

std::vector<fs::path> ListJsonFiles(const fs::path& folder) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json")
            paths.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes ties in the later stable sort come out the
    // same on each run. The order is by text, so 10.json comes before 2.json.
    std::ranges::sort(paths);
    return paths;
}

// Fewer kinds of goal come first, so JELLY 60 alone is easier than JELLY 50 with CANDY 3. With
// equally many kinds, having the type that is earlier in `KEY_ORDER` decides, then the smaller
// count. Equal tallies give false both ways, as the sort requires.
bool IsEasier(const ObjectiveCounts& a, const ObjectiveCounts& b) {
    if (a.size() != b.size())
        return a.size() < b.size();
    for (const ObjectiveType type : KEY_ORDER) {
        if (a.Contains(type) != b.Contains(type))
            return a.Contains(type);
        if (a.Get(type) != b.Get(type))
            return a.Get(type) < b.Get(type);
    }
    return false;
}

// The added ending makes the extension .new, so ListJsonFiles passes over staged copies left by an
// interrupted run.
fs::path StagingPath(fs::path target) {
    return target += ".new";
}

} // namespace

SortAndCopyLevels::SortAndCopyLevels(fs::path dataLevelFolderPath, int deltaIndex, std::ostream& log)
    : dataLevelFolderPath_(std::move(dataLevelFolderPath)), deltaIndex_(deltaIndex), log_(log) {}

// Starts from the stated objectives and adds one for each item type or key whose name is also an
// objective, so CANDY 3 plus two keys named CANDY gives 5. Jelly keeps its stated count, and a
// count at the int maximum stays there instead of overflowing.
ObjectiveCounts SortAndCopyLevels::Tally(const DataLevel& level) {
    ObjectiveCounts tally = level.Objectives;
    const auto add = [&tally](std::string_view name) {
        const auto type = ParseBoardEnum<ObjectiveType>(name).value_or(ObjectiveType::NONE);
        if (type != ObjectiveType::NONE && type != ObjectiveType::JELLY &&
            tally.Get(type) < std::numeric_limits<int>::max())
            ++tally[type];
    };
    for (const GridItemData& item : level.ItemDatas) {
        add(NameOf(item.ItemType));
        for (const ItemKey key : item.SubItemKeys)
            add(level.keyTable.Name(key));
    }
    return tally;
}

bool SortAndCopyLevels::Logg(const fs::path& outputFolder) {
    failed_ = false;
    const int numberOfLevel = static_cast<int>(ListJsonFiles(dataLevelFolderPath_).size());

    std::ostringstream summary;
    for (int index = 1; index <= SUMMARY_LINES; ++index) {
        summary << "===>>>File: " << LevelFile::FileName(index + deltaIndex_);
        // Indexes past the last key reuse the last level: with 10 files, index 12 shows key 9. A
        // level that cannot be read leaves just the file name on its line.
        if (const DataLevel* level = CVDataLevel(std::min(index, numberOfLevel - 1))) {
            for (const auto& [type, count] : Tally(*level))
                summary << ", " << NameOf(type) << ": " << count;
        }
        summary << '\n';
    }

    const fs::path path = outputFolder / "LevelLogs.txt";
    WriteTextFile(path, summary.str());
    log_ << "Log written to: " << path.string() << '\n';
    return !failed_;
}

bool SortAndCopyLevels::CopyAndPaste() {
    failed_ = false;
    if (!fs::is_directory(dataLevelFolderPath_)) {
        LogError("Directory not dd: " + dataLevelFolderPath_.string());
        return false;
    }

    std::vector<SourceFile> sources;
    std::vector<fs::path> leftOut;
    for (const fs::path& path : ListJsonFiles(dataLevelFolderPath_)) {
        try {
            const std::string text = ReadTextFile(path);
            sources.push_back({path, text, Tally(LevelFile::Parse(text, path.filename().string()))});
        } catch (const std::runtime_error& error) {
            LogError("Error processing file: " + path.string() + " \n" + error.what());
            leftOut.push_back(path);
        }
    }
    std::ranges::stable_sort(sources, IsEasier, &SourceFile::tally);

    const int count = static_cast<int>(sources.size());
    for (int key = 0; key < count; ++key) {
        // Targets are the keys 0 to count - 1. With keys 0 to 4 and 2 unreadable, the four targets
        // include 2 and the run stops; with 4 unreadable, the others are written and the result is
        // still false.
        if (std::ranges::find(leftOut, PathOf(key)) != leftOut.end()) {
            LogError("Nothing written: renumbering would overwrite " + PathOf(key).string());
            return false;
        }
    }

    // Targets are also sources, so none is replaced until every copy is safely on disk.
    for (int key = 0; key < count; ++key)
        WriteTextFile(StagingPath(PathOf(key)), sources[key].text);
    for (int key = 0; key < count; ++key) {
        fs::rename(StagingPath(PathOf(key)), PathOf(key));
        log_ << "Copied: " << sources[key].path.string() << " -> " << PathOf(key).string() << '\n';
    }
    return !failed_;
}

// Null after a logged error, otherwise a pointer to the dictionary's own entry. Failures are not
// stored, so asking again tries the file and logs again.
const DataLevel* SortAndCopyLevels::CVDataLevel(int key) {
    if (const auto known = dataLevelDict_.find(key); known != dataLevelDict_.end())
        return &known->second;

    const fs::path path = PathOf(key);
    if (!fs::exists(path)) {
        LogError("File not found: " + path.string());
        return nullptr;
    }
    const auto logJsonError = [this](const LevelError& error) {
        LogError(std::string("JSON Error: ") + error.what());
    };
    try {
        // An error passed to the callback marks the run as failed even if Parse still returns a
        // level.
        DataLevel level = LevelFile::Parse(ReadTextFile(path), path.filename().string(), logJsonError);
        return &dataLevelDict_.emplace(key, std::move(level)).first->second;
    } catch (const LevelError& error) {
        logJsonError(error);
        LogError("Error parsing file: " + path.string());
    } catch (const std::system_error& error) {
        LogError("Error reading file: " + path.string() + '\n' + error.what());
    }
    return nullptr;
}

fs::path SortAndCopyLevels::PathOf(int key) const {
    return dataLevelFolderPath_ / LevelFile::FileName(key + deltaIndex_);
}

void SortAndCopyLevels::LogError(const std::string& message) {
    log_ << message << '\n';
    failed_ = true;
}

} // namespace brivane
