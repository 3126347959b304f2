#include "level/tools/ToolSlot.h"

#include "framework/Services.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/user/UserController.h"

namespace brivane {

ToolSlot::ToolSlot(Services& services, ResourceType type)
    : ViewModel(services), services_(services), type_(type) {
    scope_.Listen(services.resources.OnResourceUpdate, [this] { emit changed(); });
}

void ToolSlot::ReloadBoosterDisplay() {
    showsLock_ = IsLocked();
    emit changed();
}

QString ToolSlot::Icon() const {
    return services_.resources.GetResourceIcon(type_);
}

bool ToolSlot::IsLocked() const {
    return services_.user.CurrentLevel() < UnlockLevel();
}

int ToolSlot::Quantity() const {
    return services_.resources.GetResourceQuantity(type_);
}

} // namespace brivane
