#include "level/tools/ToolItemButton.h"

#include "level/tools/ToolController.h"
#include "store/StoreModule.h"

namespace brivane {

ToolItemButton::ToolItemButton(Services& services, StoreModule& store, ToolController& tools,
                               ResourceType type)
    : ToolSlot(services, type), store_(store), tools_(tools) {
    ReloadBoosterDisplay();
}

void ToolItemButton::OnClick() {
    if (IsAvailable())
        tools_.OnAfterUseTool(BoosterType());
    else if (!IsLocked())
        store_.buyToolBoosterPopup.Show(BoosterType());
}

} // namespace brivane
