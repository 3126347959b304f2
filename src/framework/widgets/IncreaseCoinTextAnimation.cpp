/*
 * Ties the counting label to the coin balance: bus events hold it and start the count, while
 * resource updates refresh it whenever it is neither held nor counting.
 */
#include "framework/widgets/IncreaseCoinTextAnimation.h"

#include "framework/Services.h"
#include "framework/bus/EventManager.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/text/Helper.h"
#include "framework/text/StringFormatCls.h"

namespace brivane {

IncreaseCoinTextAnimation::IncreaseCoinTextAnimation(Services& services)
    : CounterAnimation(services), services_(services) {
    services.bus.AddListener<SetupCoinTextAnimationHomeEvent>(scope_, [this](const auto& event) {
        Initialize(event.previousValue, event.currentValue, event.firstPlayAnimation);
    });
    services.bus.AddListener<RunCoinTextAnimationHomeEvent>(scope_, [this](const auto&) { RunAnimation(); });
    scope_.Listen(services.resources.OnResourceUpdate, [this] { ShowAmount(); });
    // Fills the label at once, as it would otherwise stay empty until the first event or update.
    ShowAmount();
}

int IncreaseCoinTextAnimation::LiveAmount() const {
    return services_.resources.GetCoinQuantity();
}

// Resting and counting amounts go through different formatters, so the text can change form when a
// count ends.
void IncreaseCoinTextAnimation::ShowAtRest(int amount) {
    Set(text_, StringFormatCls::DamageNumberFormat(amount));
}

void IncreaseCoinTextAnimation::ShowCounting(int amount) {
    Set(text_, Helper::FormatNumber(amount));
}

} // namespace brivane
