// Runs a fuzzer's entry point once on each file named, or on each file in a folder named, as libFuzzer does
// when it is handed files. So the seeds, and any crash kept beside them, stay tests without libFuzzer.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> FilesIn(int count, char** names) {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path name : std::vector(names, names + count)) {
        if (!std::filesystem::is_directory(name))
            files.push_back(name);
        else
            for (const auto& entry : std::filesystem::directory_iterator(name))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> files = FilesIn(argc - 1, argv + 1);
    if (files.empty()) {
        std::fputs("Nothing to replay.\n", stderr);
        return 2;
    }
    for (const std::filesystem::path& file : files) {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) {
            std::fprintf(stderr, "%s cannot be read.\n", file.c_str());
            return 2;
        }
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
        // Before the input runs, so that a crash is seen to be this file's.
        std::printf("%s\n", file.c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("Replayed %zu files.\n", files.size());
}
