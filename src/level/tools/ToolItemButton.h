#pragma once

#include "framework/resources/GameResourceManager.h"
#include "level/tools/ToolSlot.h"

namespace brivane {

class BuyToolBoosterPopup;
class ToolController;

/// A plainer tool button, which spends the tool without touching the board. No screen has one.
class ToolItemButton final : public ToolSlot {
    Q_OBJECT

public:
    ToolItemButton(const ViewServices& view, GameResourceManager& resources, const UserController& user,
                   BuyToolBoosterPopup& buyToolBoosterPopup, ToolController& tools, ResourceType type);

    bool IsShown() const {
        return std::ranges::count(GameGlobalConfig::TOOLS_USED_INGAME, BoosterType()) > 0;
    }
    bool IsAvailable() const { return !IsLocked() && Quantity() > 0; }
    int UnlockLevel() const override { return GameGlobalConfig::GetUnlockLevelOfItemType(BoosterType()); }

    void OnClick() override;

private:
    BuyToolBoosterPopup& buyToolBoosterPopup_;
    ToolController& tools_;
};

} // namespace brivane
