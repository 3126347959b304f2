#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

/// Converts a level whose blocks were written top row first to the game's order, bottom row first.
namespace brivane::JsonReorderer {

/// Keeps only the moves, sizes, colours, objectives and items. Throws `LevelError`.
std::string Reorder(std::string_view text);

/// Writes the conversion of `jsonFile` to ModifiedJson.json in `outputFolder`. False, with the reason
/// logged, when there is no file or it is not a level.
bool Test(const std::filesystem::path& jsonFile, const std::filesystem::path& outputFolder,
          std::ostream& log);

} // namespace brivane::JsonReorderer
