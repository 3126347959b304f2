/*
 * Keeps dates as text under a caller's key, with one format for both writing and reading.
 */
#include "framework/save/CacheDataUtils.h"

#include "framework/text/TimeUtils.h"
#include "platform/storage/KeyValueStore.h"

namespace brivane {

void CacheDataUtils::SaveDate(KeyValueStore& store, const QString& keyword, DateTime dateTime) {
    store.SetString(keyword, TimeUtils::Format(dateTime, TimeUtils::kSavedDateFormat));
}

std::optional<DateTime> CacheDataUtils::TryGetDate(const KeyValueStore& store, const QString& keyword) {
    return TimeUtils::Parse(store.GetString(keyword), TimeUtils::kSavedDateFormat);
}

DateTime CacheDataUtils::GetDate(const KeyValueStore& store, const WallClock& clock, const QString& keyword) {
    // The clock is read on every call, even when a saved date is found, since `value_or` takes a
    // ready value.
    return TryGetDate(store, keyword).value_or(clock.Now());
}

} // namespace brivane
