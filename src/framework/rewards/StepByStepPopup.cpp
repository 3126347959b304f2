/*
 * Reveals a popup's parts in sequence, growing each from nothing. `Show` hides all the steps and
 * starts the `RevealSteps` routine, which walks the nodes and their settings by the same index.
 */
#include "framework/rewards/StepByStepPopup.h"

namespace brivane {

StepByStepPopup::StepByStepPopup(const ViewServices& view, std::vector<ItemToScale> itemToScale)
    : ZLBasePopUp(view), itemToScale_(std::move(itemToScale)) {
    // With a parent, so that QML never takes a step for its own.
    for (std::size_t i = 0; i < itemToScale_.size(); ++i)
        steps_.Emplace(this);
}

void StepByStepPopup::Show() {
    const bool wasActive = IsActive();
    SetActive(true);
    // A popup already open keeps its reveal running instead of starting it over.
    if (wasActive)
        return;
    PlayShowSound();
    for (Node& step : steps_.Entries())
        step.SetScale(0);
    active_.Start(RevealSteps());
}

Routine StepByStepPopup::RevealSteps() {
    constexpr double kAnimTimeInfo = 0.3;
    constexpr double kAnimTimeArrow = 0.25;

    for (int i = 0; i < steps_.Count(); ++i) {
        const ItemToScale item = itemToScale_[i];
        // Each delay counts from the end of the step before: two `Info` steps with delays of 0.1
        // start at 0.1 and 0.5.
        co_await Seconds(item.delayWaitTime);
        if (item.myType != StepByStepType::FinalButton) {
            const double time = item.myType == StepByStepType::Arrow ? kAnimTimeArrow : kAnimTimeInfo;
            co_await steps_[i].ScaleTo(Vec2(item.Inverse ? -1 : 1, 1), time).SetEase(Ease::OutBack);
        } else if (!item.Inverse) {
            steps_[i].SetScale(1);
            co_await Seconds(kAnimTimeInfo);
        }
    }
}

} // namespace brivane
