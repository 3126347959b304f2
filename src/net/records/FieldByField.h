#pragma once

#include "framework/profile/TargetUserInfo.h"
#include "net/protocol/CPacket.h"
#include "net/records/ClanRecords.h"
#include "net/records/MailCls.h"
#include "net/records/PlayerRecords.h"

#include <vector>

/// The records that answers carry field after field rather than as a payload, each read in one place.
/// Each reader throws `MalformedPacket`.
namespace brivane::FieldByField {

template <class Record>
Record Read(CPacket& packet);

/// A member as the clan event lists them.
template <>
ClanUserInfo Read(CPacket& packet);
/// A rival in the clan tournament.
template <>
ClanInfo Read(CPacket& packet);
/// The clan, then its members.
template <>
ClanInternalData Read(CPacket& packet);
template <>
MailCls Read(CPacket& packet);
/// The running season, whose time remaining is for the caller to check.
template <>
TournamentInfo Read(CPacket& packet);

/// The join date may be meant for the reader's own zone.
TargetUserInfo ReadProfile(CPacket& packet, const WallClock& clock);

/// A count, then that many records.
template <class Record>
std::vector<Record> ReadList(CPacket& packet) {
    std::vector<Record> records;
    for (int left = packet.ReadCount(); left > 0; --left)
        records.push_back(Read<Record>(packet));
    return records;
}

} // namespace brivane::FieldByField
