#pragma once

#include "board/level/DataLevel.h"

#include <filesystem>
#include <map>
#include <ostream>

namespace brivane {

/// Summarises a folder of level files, or renumbers it from easy to hard.
class SortAndCopyLevels {
public:
    /// `deltaIndex` is the number of the first file.
    SortAndCopyLevels(std::filesystem::path dataLevelFolderPath, int deltaIndex, std::ostream& log);

    /// Writes LevelLogs.txt in `outputFolder`. False when some file could not be read in full.
    bool Logg(const std::filesystem::path& outputFolder);

    /// False when a file was left out; if the new numbers would overwrite that file, nothing is written.
    bool CopyAndPaste();

    /// The stated objectives, with the obstacles and candy keys on the board added on top.
    static ObjectiveCounts Tally(const DataLevel& level);

private:
    const DataLevel* CVDataLevel(int key);
    std::filesystem::path PathOf(int key) const;
    void LogError(const std::string& message);

    std::filesystem::path dataLevelFolderPath_;
    int deltaIndex_;
    std::ostream& log_;
    std::map<int, DataLevel> dataLevelDict_;
    bool failed_ = false;
};

} // namespace brivane
