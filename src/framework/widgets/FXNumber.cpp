/*
 * Counts between two values by rewriting the label on each tween step.
 */
#include "framework/widgets/FXNumber.h"

#include "framework/text/StringFormatCls.h"

namespace brivane {

void FXNumber::SetValueFx(double from, double to, double time) {
    value_ = from = std::max(from, 0.0);
    // Also stops an earlier count, which would otherwise keep writing over the new one.
    SetText(GetText());
    if (time <= 0 || from == to)
        return;
    Tween count(time, [=, this](float t) {
        value_ = Lerp(from, to, t);
        // Written directly, since `SetText` would stop the very count that is running.
        Set(text_, GetText() + suffixStr);
    });
    count_ = scope_.Play(count.SetEase(Ease::Linear).SetClock(Clock::Real));
}

void FXNumber::SetText(const QString& text) {
    count_.Stop();
    Set(text_, text);
}

QString FXNumber::GetText() const {
    // Fractions are cut off, so 9.9 shows as 9.
    const int whole = static_cast<int>(value_);
    if (!addPlusSign)
        return StringFormatCls::DamageNumberFormat(whole);
    return (value_ > 0 ? "+" : "") + QString::number(whole);
}

} // namespace brivane
