#pragma once

#include "framework/widgets/CounterAnimation.h"

namespace brivane {

struct Services;

/// What the piggy bank holds, as a label and a fill.
class IncreasePiggyCoinTextAnimation final : public CounterAnimation {
    Q_OBJECT
    Q_PROPERTY(float fill READ Fill NOTIFY changed)

private:
    /// The whole framework, until this view model takes by name the parts it uses.
    Services& services_;

public:
    explicit IncreasePiggyCoinTextAnimation(Services& services);

    float Fill() const { return fill_; }

private:
    int LiveAmount() const override;
    void ShowAtRest(int amount) override;
    void ShowCounting(int amount) override { Set(text_, QString::number(amount)); }

    float fill_ = 0;
};

} // namespace brivane
