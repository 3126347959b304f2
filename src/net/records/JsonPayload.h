#pragma once

#include "net/records/ClanRecords.h"

namespace brivane {

/// The reply of the country look-up, named after the service's keys.
struct GeoLocation {
    QString geoplugin_request;
    QString geoplugin_countryCode;
    QString geoplugin_countryName;
};

namespace JsonPayload {

/// `Payload` is a `ClanTournamentInfo`, a `GeoLocation` or a vector of int. Throws `MalformedPacket`.
template <class Payload>
Payload Decode(const QString& text);

template <class Payload>
QString Encode(const Payload& payload);

} // namespace JsonPayload

} // namespace brivane
