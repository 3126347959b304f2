#pragma once

#include "framework/widgets/CounterAnimation.h"

namespace brivane {

/// The coin balance as a label.
class IncreaseCoinTextAnimation : public CounterAnimation {
    Q_OBJECT

public:
    explicit IncreaseCoinTextAnimation(Services& services);

private:
    int LiveAmount() const final;
    void ShowAtRest(int amount) final;
    void ShowCounting(int amount) final;
};

} // namespace brivane
