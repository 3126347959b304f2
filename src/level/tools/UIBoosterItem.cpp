#include "level/tools/UIBoosterItem.h"

#include "framework/resources/GameResourceManager.h"
#include "level/board/BoardController.h"
#include "level/tools/ToolController.h"
#include "level/tools/UIUseBooster.h"
#include "level/tutorial/TutorialManager.h"
#include "store/StoreModule.h"

namespace brivane {

UIBoosterItem::UIBoosterItem(const ViewServices& view, GameResourceManager& resources,
                             const UserController& user, StoreModule& store, BoardController& board,
                             ToolController& tools, UIUseBooster& toolPicker, TutorialManager& tutorial,
                             ResourceType type)
    : ToolSlot(view, resources, user, type),
      store_(store),
      board_(board),
      tools_(tools),
      toolPicker_(toolPicker),
      tutorial_(tutorial) {}

void UIBoosterItem::Setup() {
    ReloadBoosterDisplay();
    if (tutorial_.IsToolLessonDue(BoosterType()))
        tutorial_.ShowTutorial(ToolLessonOf(BoosterType()));
}

void UIBoosterItem::OnClick() {
    OnClickBooster();
    tutorial_.OnClickClose();
}

int UIBoosterItem::UnlockLevel() const {
    const ToolBoosterConfigSO* config = resources_.GetToolBoosterConfig(BoosterType());
    return config ? config->LevelUnlock : GameGlobalConfig::GetUnlockLevelOfItemType(BoosterType());
}

void UIBoosterItem::OnClickBooster() {
    if (IsLocked() || board_.IsBusy() || tools_.IsLevelOver())
        return;
    if (Quantity() <= 0)
        store_.buyToolBoosterPopup.Show(BoosterType());
    else if (!tools_.CheckToolAvailable(BoosterType()))
        Unavailable();
    else if (BoosterType() == ResourceType::TOOL_ITEM4)
        UseShuffle();
    else
        toolPicker_.Show(BoosterType());
}

void UIBoosterItem::UseShuffle() {
    if (tools_.TryUseBoosterShuffle())
        tools_.OnAfterUseTool(BoosterType());
    if (tutorial_.IsToolLessonDue(BoosterType()))
        tutorial_.SetDone(ToolLessonOf(BoosterType()));
}

} // namespace brivane
