#pragma once

namespace brivane {

/// Sends the board's log lines to Qt's logging under `brivane.board`, warnings as warnings and errors as
/// errors, so they reach the same place, and the same checks, as the rest of the game's.
void RouteBoardLogToQt();

} // namespace brivane
