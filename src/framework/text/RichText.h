#pragma once

#include <QString>

namespace brivane {

/// Turns our own `<color=#RRGGBB>` and `<sprite name="coin">` tags into Qt's styled text, and escapes all
/// other markup. A sprite is the icon of that name, `spriteSize` high.
QString ToStyledText(const QString& text, int spriteSize);

} // namespace brivane
