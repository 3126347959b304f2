#pragma once

#include "engine/Tween.h"
#include "engine/WallClock.h"

#include <QColor>
#include <QString>

namespace brivane {

namespace Helper {

/// Abbreviates only while five digits remain: "12.3K", "1234.6K".
QString FormatNumber(double number);
/// Counts a label from one number to another, with a "+" in front when `isCoinBonus`.
Tween TweenCountNumberText(std::function<void(const QString&)> setLabel, int from, int to, double duration,
                           bool isCoinBonus);
/// How far a saved date lies from `now`; nothing when the text is not a date.
std::optional<QString> FormatTimer(const QString& time, DateTime now);
QString ShowSecondsAsMinuteSeconds(int totalSeconds);
QString ToRGBHex(const QColor& color);
/// Spaces and full stops become underscores.
QString ToEventName(QString text);
/// A typed text cut to at most `length` units, as a text field with that limit would keep it, but never
/// through the middle of a character.
QString Shorten(const QString& text, int length);

} // namespace Helper

} // namespace brivane
