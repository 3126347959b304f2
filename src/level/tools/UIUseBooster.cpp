#include "level/tools/UIUseBooster.h"

#include "framework/resources/GameResourceManager.h"
#include "level/LevelModule.h"
#include "level/board/BoardCamera.h"
#include "level/board/BoardController.h"
#include "level/tools/ToolController.h"
#include "level/tutorial/TutorialManager.h"

namespace brivane {

UIUseBooster::UIUseBooster(LevelModule& level) : Screen(level.services, Layer::Scene), level_(level) {}

void UIUseBooster::Show(ResourceType tool) {
    selectedBoosterType_ = tool;
    if (const ToolBoosterConfigSO* config = services_.resources.GetToolBoosterConfig(tool)) {
        toolName_ = config->itemName;
        usage_ = config->usageDescription;
        icon_ = config->GetIconSprite();
    } else {
        qCritical("Tool booster config is null");
    }
    if (level_.tutorial->IsToolLessonDue(tool))
        HandleTutorial();
    emit changed();
    SetActive(true);
}

void UIUseBooster::Hide() {
    SetActive(false);
    if (IsProcessTutorial())
        SetHighLightGrids(false);
    lessonSlots_.clear();
}

void UIUseBooster::OnPointerUp(int pointerId, QPointF point) {
    if (pointerId != pointerId_ || !IsActive())
        return;
    const std::optional<Cell> cell =
        level_.board->TryGetGridPosition(level_.camera->StageToWorld(ToVec2(point)));
    if (IsProcessTutorial()) {
        if (!cell || !IsGridPosValid(*cell))
            return;
        level_.tutorial->SetDone(ToolLessonOf(selectedBoosterType_));
    }
    Hide();
    if (cell) {
        level_.tools->HandleUseBooster(selectedBoosterType_, *cell);
        level_.tools->OnAfterUseTool(selectedBoosterType_);
    }
}

QObject* UIUseBooster::Camera() const {
    return level_.camera.get();
}

void UIUseBooster::HandleTutorial() {
    constexpr Cell kCell = TutorialManager::kToolLessonCell;
    const ViewBoard& board = level_.board->GetViewBoard();
    if (!board.IsPositionOnBoard(kCell))
        return;
    lessonSlots_ = level_.tools->GetReach(selectedBoosterType_, kCell);
    lessonPosition_ = ToPoint(board.GetWorldPosition(kCell));
    SetHighLightGrids(true);
}

void UIUseBooster::SetHighLightGrids(bool isOn) {
    level_.board->Scene().SetDimmed(isOn);
    for (const ViewGridSlot* slot : lessonSlots_)
        slot->SetHighlight(isOn);
}

bool UIUseBooster::IsGridPosValid(Cell cell) const {
    return std::ranges::count(lessonSlots_, cell, &ViewGridSlot::GridPosition) > 0;
}

} // namespace brivane
