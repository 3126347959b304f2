/*
 * Shows the chosen tool's texts, waits for a press and release, and turns the release point into a
 * board cell. With a cell, it closes itself, starts the tool and pays for it. During a lesson
 * `lessonSlots_` holds the cells that may be picked, and its being non-empty is what marks the
 * lesson as running.
 */
#include "level/tools/UIUseBooster.h"

#include "framework/resources/GameResourceManager.h"
#include "level/board/BoardController.h"
#include "level/stage/BoardCamera.h"
#include "level/tools/ToolController.h"
#include "level/tutorial/TutorialManager.h"

namespace brivane {

UIUseBooster::UIUseBooster(const ViewServices& view, const GameResourceManager& resources,
                           BoardCamera& camera, BoardController& board, ToolController& tools,
                           TutorialManager& tutorial)
    : Screen(view, Layer::Scene),
      resources_(resources),
      camera_(camera),
      board_(board),
      tools_(tools),
      tutorial_(tutorial) {}

void UIUseBooster::Show(ResourceType tool) {
    selectedBoosterType_ = tool;
    if (const ToolBoosterConfigSO* config = resources_.GetToolBoosterConfig(tool)) {
        toolName_ = config->itemName;
        usage_ = config->usageDescription;
        icon_ = config->GetIconSprite();
    } else {
        qCritical("Tool booster config is null");
    }
    // Comes before `changed`, so that the display reads the lesson's state and position together
    // with the texts.
    if (tutorial_.IsToolLessonDue(tool))
        HandleTutorial();
    emit changed();
    SetActive(true);
}

void UIUseBooster::Hide() {
    SetActive(false);
    // Must come before the clear: both the check and the switching off work from `lessonSlots_`.
    if (IsProcessTutorial())
        SetHighLightGrids(false);
    lessonSlots_.clear();
}

void UIUseBooster::OnPointerUp(int pointerId, QPointF point) {
    // Only the pointer that was pressed last counts, and nothing happens once the picker is
    // closed.
    if (pointerId != pointerId_ || !IsActive())
        return;
    const std::optional<Cell> cell = board_.TryGetGridPosition(camera_.StageToWorld(ToVec2(point)));
    if (IsProcessTutorial()) {
        // In a lesson a wrong pick is ignored and the picker stays open. Otherwise a release off
        // the board closes it without using or charging the tool.
        if (!cell || !IsGridPosValid(*cell))
            return;
        tutorial_.SetDone(ToolLessonOf(selectedBoosterType_));
    }
    Hide();
    if (cell) {
        tools_.HandleUseBooster(selectedBoosterType_, *cell);
        tools_.OnAfterUseTool(selectedBoosterType_);
    }
}

QObject* UIUseBooster::Camera() const {
    return &camera_;
}

void UIUseBooster::HandleTutorial() {
    constexpr Cell kCell = TutorialManager::kToolLessonCell;
    const ViewBoard& board = board_.GetViewBoard();
    // Without that cell no slots are collected, so the picker works as it does outside a lesson.
    if (!board.IsPositionOnBoard(kCell))
        return;
    // For the hammer, cell (2, 1) gives at most itself, (1, 1), (3, 1), (2, 0) and (2, 2).
    lessonSlots_ = tools_.GetReach(selectedBoosterType_, kCell);
    lessonPosition_ = ToPoint(board.GetWorldPosition(kCell));
    SetHighLightGrids(true);
}

void UIUseBooster::SetHighLightGrids(bool isOn) {
    board_.Scene().SetDimmed(isOn);
    for (const ViewGridSlot* slot : lessonSlots_)
        slot->SetHighlight(isOn);
}

bool UIUseBooster::IsGridPosValid(Cell cell) const {
    return std::ranges::count(lessonSlots_, cell, &ViewGridSlot::GridPosition) > 0;
}

} // namespace brivane
