#include "level/tools/UIBoosterItem.h"

#include "framework/resources/GameResourceManager.h"
#include "level/LevelModule.h"
#include "level/board/BoardController.h"
#include "level/flow/GameController.h"
#include "level/hud/UIGamePlay.h"
#include "level/tools/ToolController.h"
#include "level/tools/UIUseBooster.h"
#include "level/tutorial/TutorialManager.h"
#include "store/StoreModule.h"

namespace brivane {

UIBoosterItem::UIBoosterItem(LevelModule& level, ResourceType type)
    : ToolSlot(level.services, type), level_(level) {}

void UIBoosterItem::Setup() {
    ReloadBoosterDisplay();
    if (level_.tutorial->IsToolLessonDue(BoosterType()))
        level_.tutorial->ShowTutorial(ToolLessonOf(BoosterType()));
}

void UIBoosterItem::OnClick() {
    OnClickBooster();
    level_.tutorial->OnClickClose();
}

int UIBoosterItem::UnlockLevel() const {
    const ToolBoosterConfigSO* config = services_.resources.GetToolBoosterConfig(BoosterType());
    return config ? config->LevelUnlock : GameGlobalConfig::GetUnlockLevelOfItemType(BoosterType());
}

void UIBoosterItem::OnClickBooster() {
    if (IsLocked() || level_.board->IsBusy() || level_.game->IsLevelOver())
        return;
    if (Quantity() <= 0)
        level_.store.buyToolBoosterPopup.Show(BoosterType());
    else if (!level_.tools->CheckToolAvailable(BoosterType()))
        level_.ui->ShowInGameNotification("Not available!");
    else if (BoosterType() == ResourceType::TOOL_ITEM4)
        UseShuffle();
    else
        level_.toolPicker->Show(BoosterType());
}

void UIBoosterItem::UseShuffle() {
    if (level_.tools->TryUseBoosterShuffle())
        level_.tools->OnAfterUseTool(BoosterType());
    if (level_.tutorial->IsToolLessonDue(BoosterType()))
        level_.tutorial->SetDone(ToolLessonOf(BoosterType()));
}

} // namespace brivane
