#pragma once

#include "engine/WallClock.h"

#include <QString>

#include <optional>

namespace brivane {

class KeyValueStore;

/// Dates in the store, as text to the whole second.
namespace CacheDataUtils {

void SaveDate(KeyValueStore& store, const QString& keyword, DateTime dateTime);
std::optional<DateTime> TryGetDate(const KeyValueStore& store, const QString& keyword);
/// Now, when the key is absent or its text is in any other form.
DateTime GetDate(const KeyValueStore& store, const WallClock& clock, const QString& keyword);

} // namespace CacheDataUtils

} // namespace brivane
