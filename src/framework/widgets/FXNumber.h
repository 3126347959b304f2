#pragma once

#include "framework/ui/ViewModel.h"

namespace brivane {

/// A number that counts at a steady rate, on real time.
class FXNumber final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    using ViewModel::ViewModel;

    /// Without a positive time, the label stays at `from`.
    void SetValueFx(double from, double to, double time);
    /// Stops counting and shows this instead.
    void SetText(const QString& text);

    QString GetText() const;
    const QString& Text() const { return text_; }

    bool addPlusSign = false;
    QString suffixStr;

private:
    double value_ = 0;
    QString text_;
    TaskHandle count_;
};

} // namespace brivane
