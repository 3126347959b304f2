#pragma once

#include "board/level/DataLevel.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>

namespace brivane {

/// Finds, reads and keeps the record of each level.
class LevelLibrary {
public:
    using Reader = std::function<std::optional<QByteArray>(const QString& path)>;

    LevelLibrary();

    /// Past the last file, levels replay the later files in a fixed, scattered order.
    static int FileNumberOf(int level);
    static int GetHashLevel(int level, int min, int max);

    /// Null, after logging why, when the file cannot be played. Items that cannot be built are left out.
    const DataLevel* Load(int level);
    /// The record as it is stored, for a look at its targets: a member that cannot be read is skipped, and
    /// later levels get the last file. Null, after logging why, when there is none.
    const DataLevel* GetTargetAtLevel(int level);
    /// Reads from somewhere other than the built-in assets, forgetting what was read before.
    void SetReader(Reader reader);

private:
    using Records = std::map<int, DataLevel>;
    using Parser = DataLevel (*)(const QByteArray& text, const QString& path);

    const DataLevel* ReadOnce(int fileNumber, Parser parse, Records& records);

    Reader read_;
    Records dataLevelDict_;
    Records previews_;
};

} // namespace brivane
