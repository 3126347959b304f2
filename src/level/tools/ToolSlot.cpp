/*
 * Joins a tool's stock and lock into what a button displays. The quantity is read afresh from the
 * resources, while the displayed lock is a copy that only `ReloadBoosterDisplay` renews.
 */
#include "level/tools/ToolSlot.h"

#include "framework/resources/GameResourceManager.h"
#include "framework/user/UserController.h"

namespace brivane {

ToolSlot::ToolSlot(const ViewServices& view, GameResourceManager& resources, const UserController& user,
                   ResourceType type)
    : ViewModel(view), resources_(resources), user_(user), type_(type) {
    scope_.Listen(resources.OnResourceUpdate, [this] { emit changed(); });
}

void ToolSlot::ReloadBoosterDisplay() {
    showsLock_ = IsLocked();
    emit changed();
}

QString ToolSlot::Icon() const {
    return resources_.GetResourceIcon(type_);
}

bool ToolSlot::IsLocked() const {
    // Reaching the level is enough: a tool with unlock level 5 is open at level 5.
    return user_.CurrentLevel() < UnlockLevel();
}

int ToolSlot::Quantity() const {
    return resources_.GetResourceQuantity(type_);
}

} // namespace brivane
