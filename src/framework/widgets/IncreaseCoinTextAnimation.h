#pragma once

#include "framework/widgets/CounterAnimation.h"

namespace brivane {

struct Services;

/// The coin balance as a label.
class IncreaseCoinTextAnimation : public CounterAnimation {
    Q_OBJECT

protected:
    /// The whole framework, until this view model takes by name the parts it uses.
    Services& services_;

public:
    explicit IncreaseCoinTextAnimation(Services& services);

private:
    int LiveAmount() const final;
    void ShowAtRest(int amount) final;
    void ShowCounting(int amount) final;
};

} // namespace brivane
