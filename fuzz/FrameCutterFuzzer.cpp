#include "net/protocol/FrameCutter.h"

#include <algorithm>
#include <cstdlib>

using namespace brivane;

namespace {

/// The frames cut from the stream, joined up again, and whether it ended in a framing error.
std::pair<std::string, bool> Cut(std::string_view stream, std::size_t readSize) {
    FrameCutter cutter;
    std::string frames;
    try {
        while (!stream.empty()) {
            const std::size_t count =
                stream.copy(cutter.Room().data(), std::min(readSize, cutter.Room().size()));
            if (count == 0)
                std::abort();
            cutter.Commit(count);
            stream.remove_prefix(count);
            while (const std::optional<CPacket> packet = cutter.GetPacketFromBuffer())
                frames += packet->Frame();
        }
    } catch (const FramingError&) {
        return {frames, true};
    }
    return {frames, false};
}

} // namespace

/// The first byte is the size of each read, which must make no difference.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto whole = Cut(stream, stream.size());
    if (!stream.starts_with(whole.first) || Cut(stream, data[0] + 1) != whole)
        std::abort();
    return 0;
}
