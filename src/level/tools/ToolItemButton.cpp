#include "level/tools/ToolItemButton.h"

#include "level/tools/ToolController.h"
#include "store/StoreModule.h"

namespace brivane {

ToolItemButton::ToolItemButton(const ViewServices& view, GameResourceManager& resources,
                               const UserController& user, StoreModule& store, ToolController& tools,
                               ResourceType type)
    : ToolSlot(view, resources, user, type), store_(store), tools_(tools) {
    ReloadBoosterDisplay();
}

void ToolItemButton::OnClick() {
    if (IsAvailable())
        tools_.OnAfterUseTool(BoosterType());
    else if (!IsLocked())
        store_.buyToolBoosterPopup.Show(BoosterType());
}

} // namespace brivane
