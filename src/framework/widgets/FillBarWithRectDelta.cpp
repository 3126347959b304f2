/*
 * Keeps a bar's text and fill in step, either set at once or moved by a tween. A new call stops
 * the fill in progress before showing its own value.
 */
#include "framework/widgets/FillBarWithRectDelta.h"

#include "framework/text/StringFormatCls.h"

namespace brivane {

void FillBarWithRectDelta::SetRaw(int value) {
    fill_.Stop();
    SetTextString(QString("%1/%2").arg(value).arg(ammountRequired));
    ShowFill(value);
}

void FillBarWithRectDelta::SetFX(double from, double to, int ammountNeeded, double time) {
    fill_.Stop();
    ammountRequired = ammountNeeded;
    ShowValue(from);
    // Returning here leaves `callback` unrun and in place.
    if (time <= 0 || from == to)
        return;
    Tween fill(time, [=, this](float t) { ShowValue(Lerp(from, to, t)); });
    fill_ = scope_.Play(fill.SetEase(Ease::Linear).SetClock(Clock::Real).OnComplete([this] {
        // The callback is emptied before it runs, so it can set another for the next fill without
        // losing it.
        if (const auto arrived = std::exchange(callback, {}))
            arrived();
    }));
}

QString FillBarWithRectDelta::GetString() const {
    return StringFormatCls::NumberFormat(static_cast<qint64>(value_)) + '/' +
           StringFormatCls::NumberFormat(ammountRequired) + suffix;
}

void FillBarWithRectDelta::ShowValue(double value) {
    value_ = std::max(value, 0.0);
    SetTextString(GetString());
    ShowFill(value_);
}

void FillBarWithRectDelta::ShowFill(double value) {
    // 30 of 120 gives 0.25 and 150 of 120 stays at 1. A goal of 0 shows a full bar and avoids the
    // division.
    Set(fillAmount_,
        ammountRequired > 0 ? std::clamp(static_cast<float>(value / ammountRequired), 0.f, 1.f) : 1.f);
}

} // namespace brivane
