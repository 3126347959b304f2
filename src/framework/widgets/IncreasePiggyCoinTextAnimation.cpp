#include "framework/widgets/IncreasePiggyCoinTextAnimation.h"

#include "framework/bus/EventManager.h"
#include "framework/requests/PiggyBankRequests.h"

namespace brivane {

IncreasePiggyCoinTextAnimation::IncreasePiggyCoinTextAnimation(const ViewServices& view, EventManager& bus,
                                                               PiggyBankRequests& piggyBank)
    : CounterAnimation(view), piggyBank_(piggyBank) {
    bus.AddListener<SetupPiggyCoinTextAnimationHomeEvent>(scope_, [this](const auto& event) {
        Initialize(event.previousValue, event.currentValue, event.firstPlayAnimation);
    });
    bus.AddListener<RunPiggyCoinTextAnimationHomeEvent>(scope_, [this](const auto&) { RunAnimation(); });
}

int IncreasePiggyCoinTextAnimation::LiveAmount() const {
    return piggyBank_.PiggyCoin();
}

void IncreasePiggyCoinTextAnimation::ShowAtRest(int amount) {
    ShowCounting(amount);
    const int capacity = piggyBank_.PiggyMaxCoin();
    Set(fill_, capacity > 0 ? static_cast<float>(amount) / static_cast<float>(capacity) : 0.f);
}

} // namespace brivane
