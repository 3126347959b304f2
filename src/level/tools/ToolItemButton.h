#pragma once

#include "framework/requests/HomeRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "level/tools/ToolController.h"
#include "level/tools/ToolSlot.h"

namespace brivane {

/// A plainer tool button, which spends the tool without touching the board. No screen has one.
class ToolItemButton final : public ToolSlot {
    Q_OBJECT

public:
    ToolItemButton(Services& services, ToolController& tools, ResourceType type)
        : ToolSlot(services, type), tools_(tools) {
        ReloadBoosterDisplay();
    }

    bool IsShown() const {
        return std::ranges::count(GameGlobalConfig::TOOLS_USED_INGAME, BoosterType()) > 0;
    }
    bool IsAvailable() const { return !IsLocked() && Quantity() > 0; }
    int UnlockLevel() const override { return GameGlobalConfig::GetUnlockLevelOfItemType(BoosterType()); }

    void OnClick() override {
        if (IsAvailable())
            tools_.OnAfterUseTool(BoosterType());
        else if (!IsLocked())
            services_.home.ShowBuyToolBoosterPopup(BoosterType());
    }

private:
    ToolController& tools_;
};

} // namespace brivane
