#include "level/tools/ToolItemButton.h"

#include "level/LevelModule.h"
#include "level/tools/ToolController.h"
#include "store/StoreModule.h"

namespace brivane {

ToolItemButton::ToolItemButton(LevelModule& level, ResourceType type)
    : ToolSlot(level.services, type), level_(level) {
    ReloadBoosterDisplay();
}

void ToolItemButton::OnClick() {
    if (IsAvailable())
        level_.tools->OnAfterUseTool(BoosterType());
    else if (!IsLocked())
        level_.store.buyToolBoosterPopup.Show(BoosterType());
}

} // namespace brivane
