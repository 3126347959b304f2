#pragma once

#include "framework/widgets/CounterAnimation.h"

namespace brivane {

class EventManager;
struct PiggyBankRequests;

/// What the piggy bank holds, as a label and a fill.
class IncreasePiggyCoinTextAnimation final : public CounterAnimation {
    Q_OBJECT
    Q_PROPERTY(float fill READ Fill NOTIFY changed)

public:
    IncreasePiggyCoinTextAnimation(const ViewServices& view, EventManager& bus, PiggyBankRequests& piggyBank);

    float Fill() const { return fill_; }

private:
    int LiveAmount() const override;
    void ShowAtRest(int amount) override;
    void ShowCounting(int amount) override { Set(text_, QString::number(amount)); }

    PiggyBankRequests& piggyBank_;
    float fill_ = 0;
};

} // namespace brivane
