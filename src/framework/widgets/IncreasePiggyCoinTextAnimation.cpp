/*
 * Ties the counting label to the piggy bank through its own pair of bus events. Nothing is shown
 * on construction, so text and fill wait for the setup event.
 */
#include "framework/widgets/IncreasePiggyCoinTextAnimation.h"

#include "framework/Services.h"
#include "framework/bus/EventManager.h"
#include "framework/requests/PiggyBankRequests.h"

namespace brivane {

IncreasePiggyCoinTextAnimation::IncreasePiggyCoinTextAnimation(Services& services)
    : CounterAnimation(services), services_(services) {
    services.bus.AddListener<SetupPiggyCoinTextAnimationHomeEvent>(scope_, [this](const auto& event) {
        Initialize(event.previousValue, event.currentValue, event.firstPlayAnimation);
    });
    services.bus.AddListener<RunPiggyCoinTextAnimationHomeEvent>(scope_,
                                                                 [this](const auto&) { RunAnimation(); });
}

int IncreasePiggyCoinTextAnimation::LiveAmount() const {
    return services_.piggyBank.PiggyCoin();
}

// The fill moves only here: it holds the old share during a count and jumps at the end. 250 of
// 1000 gives 0.25, and a capacity of 0 gives an empty bar.
void IncreasePiggyCoinTextAnimation::ShowAtRest(int amount) {
    ShowCounting(amount);
    const int capacity = services_.piggyBank.PiggyMaxCoin();
    Set(fill_, capacity > 0 ? static_cast<float>(amount) / static_cast<float>(capacity) : 0.f);
}

} // namespace brivane
