/*
 * Reads and writes whole files as raw bytes, and turns stream failures into exceptions.
 */
#include "levels/files/TextFile.h"

#include <cerrno>
#include <fstream>
#include <iterator>

namespace brivane {

std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path))
        throw std::system_error(file ? EISDIR : errno, std::generic_category(), path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes the buffer, so a write that fails only then is still caught by the check
    // below.
    file.close();
    if (!file)
        throw std::system_error(errno, std::generic_category(), path.string());
}

} // namespace brivane
