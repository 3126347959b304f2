/*
 * Shows either a heart count with its recovery timer or the time left of unlimited hearts. Bus
 * events, resource updates and a one-second tick all lead to the same refresh, which does nothing
 * while the bar is held.
 */
#include "framework/widgets/PlayerHeartBar.h"

#include "framework/Services.h"
#include "framework/bus/EventManager.h"
#include "framework/requests/ShopRequests.h"
#include "framework/resources/GameResourceManager.h"

namespace brivane {

PlayerHeartBar::PlayerHeartBar(Services& services) : ViewModel(services), services_(services) {
    services.bus.AddListener<HoldHeartCounterHomeEvent>(scope_, [this](const auto& event) {
        // Set before the refresh, so that releasing the hold shows the current hearts at once.
        isHeld_ = event.hold;
        UpdateHeartNumber();
    });
    scope_.Listen(services.resources.OnResourceUpdate, [this] { UpdateHeartNumber(); });
    // The timer text changes with time alone, without a resource update to announce it.
    scope_.Every(
        1, [this] { UpdateHeartNumber(); }, Clock::Real);
    UpdateHeartNumber();
}

void PlayerHeartBar::OnPressButton() {
    if (!isUnlimited_)
        services_.shop.ShowAddHeartPopup();
}

void PlayerHeartBar::UpdateHeartNumber() {
    if (isHeld_)
        return;
    const GameResourceManager& resources = services_.resources;
    // Must come first, as the two lines below choose their text by it.
    Set(isUnlimited_, resources.IsResourceCurrentlyInfinite(ResourceType::HEART));
    Set(count_, isUnlimited_ ? QString() : resources.GetResourceValueText(ResourceType::HEART));
    Set(timer_, isUnlimited_ ? resources.GetInfiniteHeartRemainTimeText()
                             : resources.GetRemainTimeUntilNextHeartRecoveryText());
}

} // namespace brivane
