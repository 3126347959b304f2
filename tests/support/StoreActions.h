#pragma once

#include <QStringList>
#include <QVariant>

namespace brivane {

class GameHarness;

// Answers to the stand-in sheets, by clicks when there is a window. Each returns once the game has reacted.
void ConfirmPurchase(GameHarness& game);
void CancelPurchase(GameHarness& game);
void WatchAd(GameHarness& game);
void SkipAd(GameHarness& game);

/// The names of this run's analytics and attribution events.
QStringList LoggedEvents(GameHarness& game);

/// For use before the fetch, right after `Launch(false)`. An invalid value removes the key.
void SetRemoteValue(GameHarness& game, const QString& key, const QVariant& value);

} // namespace brivane
