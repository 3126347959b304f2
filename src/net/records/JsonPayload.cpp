/*
 * Converts payloads to and from JSON text. VisitFields pairs the keys of a record with its
 * members, and both Read and Write walk it, so a field added there works in both directions.
 * Decode parses the text and lets Read recurse by the type of each field; a value of the wrong
 * kind ends in MalformedPacket through Require.
 */
#include "net/records/JsonPayload.h"

#include "net/protocol/CPacket.h"

#include <nlohmann/json.hpp>

namespace brivane::JsonPayload {

namespace {

using nlohmann::json;

void VisitFields(ClanTournamentInfo& r, auto visit) {
    visit("ETime", r.ETime);
    visit("ClanRaceScore", r.ClanRaceScore);
    visit("ClanUserRaceScore", r.ClanUserRaceScore);
    visit("ClaimRewardRankClanTournament", r.ClaimRewardRankClanTournament);
    visit("ClaimRewardRankUserInternal", r.ClaimRewardRankUserInternal);
    visit("ClaimRewardMilestoneInternal", r.ClaimRewardMilestoneInternal);
    visit("ClanSeasonId", r.ClanSeasonId);
    visit("ClanGroupId", r.ClanGroupId);
    visit("PointReward", r.PointReward);
}

void VisitFields(GeoLocation& r, auto visit) {
    visit("geoplugin_request", r.geoplugin_request);
    visit("geoplugin_countryCode", r.geoplugin_countryCode);
    visit("geoplugin_countryName", r.geoplugin_countryName);
}

void Require(bool condition, const char* expected) {
    if (!condition)
        throw MalformedPacket(std::string("bad JSON: expected ") + expected);
}

void Read(const json& from, int& value) {
    // The range is checked on a double because get<int> would silently wrap: 3000000000 is refused
    // here. A number written as 3.0 is no integer to the library and is refused too.
    Require(from.is_number_integer() && from.get<double>() >= INT_MIN && from.get<double>() <= INT_MAX,
            "a 32-bit integer");
    value = from.get<int>();
}

void Read(const json& from, QString& text) {
    Require(from.is_string() || from.is_null(), "a text");
    text = from.is_null() ? QString() : QString::fromStdString(from.get<std::string>());
}

void Read(const json& from, UtcTime& time) {
    QString text;
    // A null becomes an empty text, which matches no date form, so unlike a null text it is
    // refused.
    Read(from, text);
    const std::optional<UtcTime> parsed = ParseDateText(text);
    Require(parsed.has_value(), "a date");
    time = *parsed;
}

void Read(const json& from, std::vector<int>& list) {
    Require(from.is_array() || from.is_null(), "a list");
    // Iterating over a null runs no step, so a null leaves the list empty.
    for (const json& element : from)
        Read(element, list.emplace_back());
}

// Takes the types that have no overload of their own above, and needs a VisitFields for them.
template <class Record>
void Read(const json& from, Record& record) {
    Require(from.is_object(), "an object");
    VisitFields(record, [&](const char* key, auto& field) {
        // A missing key leaves the field at its default, and keys that no field has are ignored. A
        // key that is present must hold the right kind of value.
        if (const auto member = from.find(key); member != from.end())
            Read(*member, field);
    });
}

json Write(int value) {
    return value;
}

json Write(const QString& text) {
    return text.toStdString();
}

// The text carries whole seconds, so milliseconds are lost.
json Write(UtcTime time) {
    return Write(FormatDateText(time));
}

json Write(const std::vector<int>& list) {
    return list;
}

// Takes a copy because VisitFields wants a reference that is not const.
template <class Record>
json Write(Record record) {
    json object;
    VisitFields(record, [&](const char* key, const auto& field) { object[key] = Write(field); });
    return object;
}

} // namespace

template <class Payload>
Payload Decode(const QString& text) {
    // With false as the last argument, bad text yields a discarded value instead of the library's
    // own exception, which callers do not expect.
    const json document = json::parse(text.toStdString(), nullptr, false);
    Require(!document.is_discarded(), "a well-formed document");
    Payload payload;
    Read(document, payload);
    return payload;
}

template <class Payload>
QString Encode(const Payload& payload) {
    return QString::fromStdString(Write(payload).dump());
}

// The header only declares the templates, so a new payload type needs its own pair of lines here
// to link.
template ClanTournamentInfo Decode(const QString&);
template GeoLocation Decode(const QString&);
template std::vector<int> Decode(const QString&);
template QString Encode(const ClanTournamentInfo&);
template QString Encode(const GeoLocation&);
template QString Encode(const std::vector<int>&);

} // namespace brivane::JsonPayload
