#pragma once

#include "framework/ui/ViewModel.h"

namespace brivane {

/// A bar of points against a goal, which can fill at a steady rate on real time.
class FillBarWithRectDelta final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(float fillAmount READ FillAmount NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    using ViewModel::ViewModel;

    /// Shows `value` out of `ammountRequired` at once.
    void SetRaw(int value);
    /// Without a positive time, the bar stays at `from`.
    void SetFX(double from, double to, int ammountNeeded, double time);
    void SetTextString(const QString& value) { Set(text_, value); }

    double GetCurrentValue() const { return value_; }
    QString GetString() const;
    float FillAmount() const { return fillAmount_; }
    const QString& Text() const { return text_; }

    int ammountRequired = 0;
    QString suffix;
    /// Run once, when a fill arrives.
    std::function<void()> callback;

private:
    void ShowValue(double value);
    void ShowFill(double value);

    double value_ = 0;
    float fillAmount_ = 0;
    QString text_;
    TaskHandle fill_;
};

} // namespace brivane
