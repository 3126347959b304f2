/*
 * Decides what a click on the tool bar leads to: nothing, the purchase popup, a notice, an
 * immediate shuffle or the target picker. `Setup` has to run first, since the displayed lock
 * starts closed and the constructor doesn't refresh it.
 */
#include "level/tools/UIBoosterItem.h"

#include "framework/resources/GameResourceManager.h"
#include "level/board/BoardController.h"
#include "level/tools/ToolController.h"
#include "level/tools/UIUseBooster.h"
#include "level/tutorial/TutorialManager.h"
#include "store/refills/BuyToolBoosterPopup.h"

namespace brivane {

UIBoosterItem::UIBoosterItem(const ViewServices& view, const Uses& uses, ResourceType type)
    : ToolSlot(view, uses.resources, uses.user, type), uses_(uses) {}

void UIBoosterItem::Setup() {
    ReloadBoosterDisplay();
    if (uses_.tutorial.IsToolLessonDue(BoosterType()))
        uses_.tutorial.ShowTutorial(ToolLessonOf(BoosterType()));
}

void UIBoosterItem::OnClick() {
    OnClickBooster();
    // Runs whatever came of the click, so a refused one closes the lesson's box too.
    uses_.tutorial.OnClickClose();
}

int UIBoosterItem::UnlockLevel() const {
    const ToolBoosterConfigSO* config = resources_.GetToolBoosterConfig(BoosterType());
    // A tool without a config of its own falls back on the global table.
    return config ? config->LevelUnlock : GameGlobalConfig::GetUnlockLevelOfItemType(BoosterType());
}

void UIBoosterItem::OnClickBooster() {
    if (IsLocked() || uses_.board.IsBusy() || uses_.tools.IsLevelOver())
        return;
    if (Quantity() <= 0)
        uses_.buyToolBoosterPopup.Show(BoosterType());
    else if (!uses_.tools.CheckToolAvailable(BoosterType()))
        Unavailable();
    else if (BoosterType() == ResourceType::TOOL_ITEM4)
        UseShuffle();
    else
        uses_.toolPicker.Show(BoosterType());
}

void UIBoosterItem::UseShuffle() {
    // Paid only if the blocks were really shuffled.
    if (uses_.tools.TryUseBoosterShuffle())
        uses_.tools.OnAfterUseTool(BoosterType());
    // The shuffle skips the picker, which ends the lessons of the aimed tools, so its own is ended
    // here.
    if (uses_.tutorial.IsToolLessonDue(BoosterType()))
        uses_.tutorial.SetDone(ToolLessonOf(BoosterType()));
}

} // namespace brivane
