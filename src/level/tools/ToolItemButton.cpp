/*
 * Spends one of its tool on a click, or opens the purchase popup when the stock is empty; a locked
 * button ignores clicks.
 */
#include "level/tools/ToolItemButton.h"

#include "level/tools/ToolController.h"
#include "store/refills/BuyToolBoosterPopup.h"

namespace brivane {

ToolItemButton::ToolItemButton(const ViewServices& view, GameResourceManager& resources,
                               const UserController& user, BuyToolBoosterPopup& buyToolBoosterPopup,
                               ToolController& tools, ResourceType type)
    : ToolSlot(view, resources, user, type), buyToolBoosterPopup_(buyToolBoosterPopup), tools_(tools) {
    // Can't move to the base constructor: it calls `UnlockLevel`, which is still pure virtual
    // there.
    ReloadBoosterDisplay();
}

void ToolItemButton::OnClick() {
    if (IsAvailable())
        tools_.OnAfterUseTool(BoosterType());
    else if (!IsLocked())
        buyToolBoosterPopup_.Show(BoosterType());
}

} // namespace brivane
