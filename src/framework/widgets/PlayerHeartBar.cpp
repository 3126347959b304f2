#include "framework/widgets/PlayerHeartBar.h"

#include "framework/bus/EventManager.h"
#include "framework/requests/ShopRequests.h"
#include "framework/resources/GameResourceManager.h"

namespace brivane {

PlayerHeartBar::PlayerHeartBar(const ViewServices& view, EventManager& bus, GameResourceManager& resources,
                               ShopRequests& shop)
    : ViewModel(view), resources_(resources), shop_(shop) {
    bus.AddListener<HoldHeartCounterHomeEvent>(scope_, [this](const auto& event) {
        isHeld_ = event.hold;
        UpdateHeartNumber();
    });
    scope_.Listen(resources.OnResourceUpdate, [this] { UpdateHeartNumber(); });
    scope_.Every(
        1, [this] { UpdateHeartNumber(); }, Clock::Real);
    UpdateHeartNumber();
}

void PlayerHeartBar::OnPressButton() {
    if (!isUnlimited_)
        shop_.ShowAddHeartPopup();
}

void PlayerHeartBar::UpdateHeartNumber() {
    if (isHeld_)
        return;
    Set(isUnlimited_, resources_.IsResourceCurrentlyInfinite(ResourceType::HEART));
    Set(count_, isUnlimited_ ? QString() : resources_.GetResourceValueText(ResourceType::HEART));
    Set(timer_, isUnlimited_ ? resources_.GetInfiniteHeartRemainTimeText()
                             : resources_.GetRemainTimeUntilNextHeartRecoveryText());
}

} // namespace brivane
