#pragma once

#include "support/TestServer.h"

namespace brivane {

/// Clicks, and waits for the server's answer and for whatever it opens.
void Tap(GameHarness& game, const QString& path);
/// Closes every popup, and those that were waiting their turn.
void ClosePopups(GameHarness& game);
/// `LogIn`, and then `ClosePopups`, since much greets a player of that level.
int EnterOnline(GameHarness& game);

} // namespace brivane
