#pragma once

#include "net/protocol/CPacket.h"

#include <array>
#include <optional>
#include <span>

namespace brivane {

/// A length field that no frame can have. Nothing after it can be trusted.
class FramingError : public std::runtime_error {
public:
    FramingError() : std::runtime_error("GetPacketFromBuffer") {}
};

/// The receive buffer of one connection, which cuts the byte stream into packets.
class FrameCutter {
public:
    /// Where the next read goes. Never empty once every whole frame has been taken.
    std::span<char> Room() { return std::span(buffer_).subspan(length_); }
    void Commit(std::size_t bytesRead) { length_ += bytesRead; }
    std::string_view Pending() const { return {buffer_.data(), length_}; }

    /// The oldest frame, once all of it is there. Throws `FramingError`.
    std::optional<CPacket> GetPacketFromBuffer();

private:
    std::array<char, CCommon::MAX_BUFFER_LENGTH> buffer_{};
    std::size_t length_ = 0;
};

} // namespace brivane
