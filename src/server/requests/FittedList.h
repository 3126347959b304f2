#pragma once

#include "net/records/MessagePack.h"

namespace brivane {

// Both end a packet with a list, of which they write as much as the frame has room for.

enum class Keep { First, Last };

template <class Record>
CPacket WithList(CPacket packet, std::vector<Record> list, Keep keep = Keep::First) {
    const std::size_t room = CCommon::MAX_BODY_LENGTH - packet.Body().size() - sizeof(std::int32_t);
    for (;;) {
        const std::string bytes = MessagePack::Encode(list);
        if (bytes.size() <= room)
            return packet.WriteCounted(bytes);
        // Half of the estimated excess, since records differ in size.
        const std::size_t excess = 1 + list.size() * (bytes.size() - room) / bytes.size() / 2;
        const auto first = keep == Keep::First ? list.end() - excess : list.begin();
        list.erase(first, first + excess);
    }
}

/// A count, then each entry as `write(CPacket&, entry)` puts it.
template <class Entries, class Write>
CPacket WithEntries(CPacket packet, const Entries& entries, Write write) {
    const std::size_t room = CCommon::MAX_BODY_LENGTH - packet.Body().size() - sizeof(std::int32_t);
    std::string bytes;
    int count = 0;
    for (const auto& entry : entries) {
        CPacket fields(packet.Id());
        write(fields, entry);
        if (fields.IsOverfull() || bytes.size() + fields.Body().size() > room)
            break;
        bytes += fields.Body();
        ++count;
    }
    return packet.WriteInt(count).WriteByte(bytes);
}

} // namespace brivane
