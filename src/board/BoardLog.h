#pragma once

#include <string_view>

namespace brivane::BoardLog {

/// Writes one line to standard error, where the game's own log goes too. Safe on any thread.
void Write(std::string_view message);

} // namespace brivane::BoardLog
