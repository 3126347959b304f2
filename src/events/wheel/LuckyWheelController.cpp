/*
 * Keeps the wheel's points and spin count in the save and mirrors them on the menu button. A spin
 * calls GetRandomReward to draw and grant the prize, then PayForSpin to take the points; neither
 * checks that the spin is affordable, so the caller must do so first.
 */
#include "events/wheel/LuckyWheelController.h"

#include "engine/Random.h"
#include "engine/Saturate.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"

namespace brivane {

LuckyWheelController::LuckyWheelController(const Uses& uses, LuckyWheelConfig config)
    : popup(uses.view, uses.reward, uses.bus, uses.decorationRandom, *this),
      uses_(uses),
      config_(std::move(config)),
      menuBtn_(uses.view, uses.progress.homeMenu, "LuckyWheelMenuButton", "art/wheel/icon",
               {MenuSide::Left, 8}),
      scope_(uses.view.scheduler) {
    scope_.Listen(menuBtn_.Clicked, [this] { popup.Show(); });
}

void LuckyWheelController::CheckUnlockLuckyWheel() {
    menuBtn_.SetActive(uses_.progress.user.IsLuckyWheelUnlocked());
    UpdateButton();
}

void LuckyWheelController::AddPoints(int points) {
    if (!uses_.progress.user.IsLuckyWheelUnlocked())
        return;
    uses_.progress.save.SetIntValue(SaveKey::LUCKY_WHEEL_CURRENT_POINT,
                                    SaturatingAdd(CurrentPoint(), points));
    UpdateButton();
}

int LuckyWheelController::GetRandomReward() {
    const int index = config_.RewardAt(uses_.random.Range(0.f, config_.TotalWeight()));
    uses_.reward.resources.ReceiveResourceReward({config_.rewards[index].reward}, false, true);
    return index;
}

void LuckyWheelController::PayForSpin() {
    // The cost depends on the spin count, so the points are taken before the count goes up. With
    // costs of 10 and 20, the first spin takes 10; raising the count first would take 20.
    AddPoints(-RequiredPoints());
    uses_.progress.save.SetIntValue(SaveKey::LUCKY_WHEEL_SPIN_COUNT, SaturatingAdd(SpinCount(), 1));
    // AddPoints drew the button with the old cost, and the raised count may have changed it.
    UpdateButton();
}

int LuckyWheelController::CurrentPoint() const {
    return uses_.progress.save.GetIntValue(SaveKey::LUCKY_WHEEL_CURRENT_POINT);
}

int LuckyWheelController::SpinCount() const {
    // A negative saved count would otherwise index before the start of the cost list.
    return std::max(uses_.progress.save.GetIntValue(SaveKey::LUCKY_WHEEL_SPIN_COUNT), 0);
}

int LuckyWheelController::RequiredPoints() const {
    const std::vector<int>& costs = config_.pointsRequired;
    // With three costs, counts 0 to 2 pick their own entry and a count of 5 picks the third.
    return SpinCount() < std::ssize(costs) ? costs[SpinCount()] : costs.back();
}

void LuckyWheelController::UpdateButton() {
    menuBtn_.SetCaption(ProgressText());
    menuBtn_.SetProgress(Progress());
    menuBtn_.SetBadge(CanAffordSpin() ? "!" : "");
}

} // namespace brivane
