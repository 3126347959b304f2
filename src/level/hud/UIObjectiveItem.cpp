/*
 * Counts an objective's amount toward its new value, with a punch for each change that leaves
 * something to collect.
 */
#include "level/hud/UIObjectiveItem.h"

#include "framework/resources/GameResourceManager.h"

namespace brivane {
namespace {

constexpr double kCountTime = 0.1;

} // namespace

UIObjectiveItem::UIObjectiveItem(Scope& scope, ObjectiveType type, int amount)
    : scope_(scope),
      objectiveType_(type),
      icon_(GameResourceManager::GetObjectiveIcon(type)),
      amount_(amount) {}

QString UIObjectiveItem::Landmark() const {
    return QString::fromStdString("objective" + EnumName(objectiveType_));
}

void UIObjectiveItem::UpdateAmountDisplayWithAnim(int from, int to) {
    // With 7 on show during a count from 9 to 6, a call for 6 to 5 runs from 7 to 5, so the number
    // does not jump.
    if (tweener_.IsRunning())
        from = amount_;
    tweener_.Stop();
    const auto show = [this](int amount) { UpdateAmountDisplay(amount); };
    tweener_ = scope_.Play(Tween::Int(from, to, kCountTime, show).SetTarget(TweenLifetime()));
}

void UIObjectiveItem::UpdateAmountDisplay(int amount) {
    // Stores the new amount and compares the old one, so repeated tween steps emit nothing.
    if (std::exchange(amount_, amount) == amount)
        return;
    emit amountChanged();
    // At zero the item updates without a punch.
    if (amount > 0) {
        punch_.Complete();
        punch_ = scope_.Play(PunchScale({0.1f, 0.1f}, 0.1, 1, 0));
    }
}

} // namespace brivane
