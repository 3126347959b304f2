#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brivane {

// Both throw `std::system_error`, naming the file.
std::string ReadTextFile(const std::filesystem::path& path);
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

} // namespace brivane
