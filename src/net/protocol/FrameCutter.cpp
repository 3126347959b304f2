/*
 * Takes the oldest whole frame off the front of the receive buffer, or returns nothing and leaves
 * the bytes where they are. One read may bring several frames, so the call is to be repeated until
 * it returns nothing.
 */
#include "net/protocol/FrameCutter.h"

#include "net/protocol/ByteOrder.h"

#include <algorithm>

namespace brivane {

std::optional<CPacket> FrameCutter::GetPacketFromBuffer() {
    if (length_ < sizeof(std::int32_t))
        return std::nullopt;
    const auto frameLength = FromLittleEndian<std::int32_t>(buffer_.data());
    // Before waiting for the rest, which for an oversized frame could never fit.
    if (frameLength < CCommon::HEADER_LENGTH || frameLength > CCommon::MAX_BUFFER_LENGTH)
        throw FramingError();
    if (length_ < static_cast<std::size_t>(frameLength))
        return std::nullopt;

    const auto frameEnd = buffer_.begin() + frameLength;
    CPacket packet(FromLittleEndian<std::int32_t>(buffer_.data() + sizeof frameLength),
                   std::string(buffer_.begin() + CCommon::HEADER_LENGTH, frameEnd));
    // Moves the rest to the front, so that the next length field is again at offset 0.
    std::copy(frameEnd, buffer_.begin() + length_, buffer_.begin());
    length_ -= frameLength;
    return packet;
}

} // namespace brivane
