/*
 * Turns a level number into a parsed record and keeps it, so that a file that parsed is not read
 * again. Play and preview share ReadOnce but differ in parser and cache: Load wants a record fit
 * to play, while GetTargetAtLevel takes what it can read. The caches stay apart so that a
 * leniently read preview cannot be handed out for play. A failed read is not remembered, so the
 * next request tries the file again.
 */
#include "level/flow/LevelLibrary.h"

#include "board/BrivaneConstant.h"
#include "board/level/LevelFile.h"
#include "board/model/Helper.h"
#include "framework/config/ConfigNode.h"

namespace brivane {
namespace {

constexpr int kFirstReplayedFile = 50;
constexpr int kLastPreviewedFile = 174;

bool HasDrawableBlock(const GridItemData& item) {
    const auto keys = item.GetBlockKeys();
    return keys && std::ranges::all_of(*keys, [](ItemKey key) {
               return key == ItemKey::CANDY || std::ranges::count(JELLY_COLORS, key) > 0;
           });
}

/// Null when the item can be built.
const char* FaultOf(const GridItemData& item, const DataLevel& level) {
    if (item.ItemType == ItemType::NONE)
        return "is of no known type";
    if (!Helper::IsGridPositionOnBoard(level.BoardSizeX, level.BoardSizeY, item.GridPosition))
        return "is off the board";
    if (item.ItemType == ItemType::JELLY && !HasDrawableBlock(item))
        return "needs four known keys";
    return nullptr;
}

/// Before the objectives are worked out, so that none asks for an item that is not there.
void LeaveOutBadItems(DataLevel& level, const QString& path) {
    // The log call reads the item before it goes, so the test and the message share one pass.
    std::erase_if(level.ItemDatas, [&](const GridItemData& item) {
        const char* fault = FaultOf(item, level);
        if (fault)
            qCritical("%s: skipped the item at (%d, %d), which %s", qPrintable(path), item.GridPosition.x,
                      item.GridPosition.y, fault);
        return fault != nullptr;
    });
    // Each jelly left here has passed this test, so what loses its keys is an item of another
    // type, which stays on the board without a block.
    for (GridItemData& item : level.ItemDatas)
        if (!HasDrawableBlock(item))
            item.SubItemKeys.clear();
}

DataLevel Parse(const QByteArray& text, const QString& path) {
    // An item keeps the default for a member that cannot be read, and is judged as it then stands.
    const auto forgiveItems = [](const LevelError& error) {
        // The member is recognised by the wording of the error, so a change to those names or
        // messages changes which errors are forgiven.
        const QString message = error.what();
        if (!message.contains("ItemType") && !message.contains("SubItemKeys"))
            throw error;
    };
    DataLevel level = LevelFile::Parse(text.toStdString(), path.toStdString(), forgiveItems);
    LeaveOutBadItems(level, path);
    // Comes after the bad items are gone, so that the level is judged by what will really be on
    // the board.
    level.CheckPlayable();
    return level;
}

DataLevel ParseLeniently(const QByteArray& text, const QString& path) {
    return LevelFile::Parse(text.toStdString(), path.toStdString(),
                            [](const LevelError& error) { qCritical("JSON Error: %s", error.what()); });
}

} // namespace

LevelLibrary::LevelLibrary() : read_(ReadAsset) {}

int LevelLibrary::FileNumberOf(int level) {
    using BrivaneConstant::MAX_LEVEL;
    // Levels below 1 get file 1.
    return level <= MAX_LEVEL ? std::max(level, 1) : GetHashLevel(level, kFirstReplayedFile, MAX_LEVEL);
}

// The product wraps at 32 bits and the mask drops the top bit, so the remainder cannot be
// negative. Level 1 with a range of 50 to 59 gives 506952113, whose remainder by 10 is 3, hence
// 53. `max` must not be below `min`.
int LevelLibrary::GetHashLevel(int level, int min, int max) {
    const std::uint32_t hash = static_cast<std::uint32_t>(level) * 0x9E3779B1u;
    return static_cast<int>(hash & 0x7FFFFFFFu) % (max - min + 1) + min;
}

const DataLevel* LevelLibrary::Load(int level) {
    return ReadOnce(FileNumberOf(level), Parse, dataLevelDict_);
}

const DataLevel* LevelLibrary::GetTargetAtLevel(int level) {
    // Clamps where Load scatters: level 500 previews file 174, though play may pick another.
    return ReadOnce(std::clamp(level, 1, kLastPreviewedFile), ParseLeniently, previews_);
}

const DataLevel* LevelLibrary::ReadOnce(int fileNumber, Parser parse, Records& records) {
    if (const auto known = records.find(fileNumber); known != records.end())
        return &known->second;

    const QString path =
        QString("%1/DataLevel_%2").arg(BrivaneConstant::LEVEL_FOLDER_PATH.data()).arg(fileNumber);
    const std::optional<QByteArray> text = read_(path + ".json");
    if (!text) {
        qCritical("File not found in Resources: %s", qPrintable(path));
        return nullptr;
    }
    if (const QByteArray content = text->trimmed(); content.isEmpty() || content == "null") {
        qCritical("Error parsing file: %s", qPrintable(path));
        return nullptr;
    }
    try {
        // The parser runs before anything is stored, so a throw leaves no half-read entry. Map
        // entries do not move, so the pointer outlasts later insertions.
        return &records.emplace(fileNumber, parse(*text, path)).first->second;
    } catch (const LevelError& error) {
        qCritical("Error reading file: %s\n%s", qPrintable(path), error.what());
        return nullptr;
    }
}

void LevelLibrary::SetReader(Reader reader) {
    read_ = std::move(reader);
    // Pointers handed out earlier die here.
    dataLevelDict_.clear();
    previews_.clear();
}

} // namespace brivane
