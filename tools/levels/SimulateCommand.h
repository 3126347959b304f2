#pragma once

#include <iosfwd>

namespace brivane {

/// Answers each line of `input`, {"level", "column", "keys"}, with a line of `output`:
/// {"depth", "archived", "point", "items"} or {"error"}. False when any line was bad.
bool SimulateLines(std::istream& input, std::ostream& output);

} // namespace brivane
