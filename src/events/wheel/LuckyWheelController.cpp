#include "events/wheel/LuckyWheelController.h"

#include "engine/Random.h"
#include "engine/Saturate.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"

namespace brivane {

LuckyWheelController::LuckyWheelController(Services& services, LuckyWheelConfig config)
    : popup(services, services.resources, services.bootstrap, services.rewards, services.bus,
            services.decorationRandom, *this),
      services_(services),
      config_(std::move(config)),
      menuBtn_(services, services.homeMenu, "LuckyWheelMenuButton", "art/wheel/icon", {MenuSide::Left, 8}),
      scope_(services.scheduler) {
    scope_.Listen(menuBtn_.Clicked, [this] { popup.Show(); });
}

void LuckyWheelController::CheckUnlockLuckyWheel() {
    menuBtn_.SetActive(services_.user.IsLuckyWheelUnlocked());
    UpdateButton();
}

void LuckyWheelController::AddPoints(int points) {
    if (!services_.user.IsLuckyWheelUnlocked())
        return;
    services_.save.SetIntValue(SaveKey::LUCKY_WHEEL_CURRENT_POINT, SaturatingAdd(CurrentPoint(), points));
    UpdateButton();
}

int LuckyWheelController::GetRandomReward() {
    const int index = config_.RewardAt(services_.random.Range(0.f, config_.TotalWeight()));
    services_.resources.ReceiveResourceReward({config_.rewards[index].reward}, false, true);
    return index;
}

void LuckyWheelController::PayForSpin() {
    AddPoints(-RequiredPoints());
    services_.save.SetIntValue(SaveKey::LUCKY_WHEEL_SPIN_COUNT, SaturatingAdd(SpinCount(), 1));
    UpdateButton();
}

int LuckyWheelController::CurrentPoint() const {
    return services_.save.GetIntValue(SaveKey::LUCKY_WHEEL_CURRENT_POINT);
}

int LuckyWheelController::SpinCount() const {
    return std::max(services_.save.GetIntValue(SaveKey::LUCKY_WHEEL_SPIN_COUNT), 0);
}

int LuckyWheelController::RequiredPoints() const {
    const std::vector<int>& costs = config_.pointsRequired;
    return SpinCount() < std::ssize(costs) ? costs[SpinCount()] : costs.back();
}

void LuckyWheelController::UpdateButton() {
    menuBtn_.SetCaption(ProgressText());
    menuBtn_.SetProgress(Progress());
    menuBtn_.SetBadge(CanAffordSpin() ? "!" : "");
}

} // namespace brivane
