#pragma once

#include "net/protocol/CPacket.h"

#include <vector>

/// Records as arrays by position. `Payload` is a record or a vector of them; MessagePack.cpp lists which.
namespace brivane::MessagePack {

/// Throws `MalformedPacket`.
template <class Payload>
Payload Decode(std::string_view bytes);

template <class Payload>
std::string Encode(const Payload& payload);

/// The packet's next field.
template <class Payload>
Payload Read(CPacket& packet) {
    return Decode<Payload>(packet.ReadCounted());
}

template <class Record>
std::vector<Record> ReadList(CPacket& packet) {
    return Read<std::vector<Record>>(packet);
}

} // namespace brivane::MessagePack
