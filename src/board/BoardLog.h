#pragma once

#include <string_view>

namespace brivane::BoardLog {

enum class Level { Info, Warning, Error };

/// Receives every board log line. The board knows nothing of the game's logging, so the game installs one.
using Sink = void (*)(Level level, std::string_view message);

/// Writes the line to standard error; the sink until another is set, so the board's tools still show it.
void WriteToStandardError(Level level, std::string_view message);

/// Replaces the sink; null restores standard error. Set it at start, before any board work runs.
void SetSink(Sink sink);

/// Hands one line to the sink. Safe on any thread when the sink is.
void Write(Level level, std::string_view message);

inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}

} // namespace brivane::BoardLog
