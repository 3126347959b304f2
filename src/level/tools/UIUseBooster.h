#pragma once

#include "board/Cell.h"
#include "framework/config/ResourceType.h"
#include "framework/ui/Screen.h"

namespace brivane {

class BoardCamera;
class BoardController;
class GameResourceManager;
class ToolController;
class TutorialManager;
class ViewGridSlot;

/// Lets the player pick the cell that a tool is aimed at.
class UIUseBooster final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString toolName MEMBER toolName_ NOTIFY changed)
    Q_PROPERTY(QString usage MEMBER usage_ NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER icon_ NOTIFY changed)
    /// In a lesson only the lit cells can be picked, and there is no way out.
    Q_PROPERTY(bool isLesson READ IsProcessTutorial NOTIFY changed)
    /// In cells from the board's centre.
    Q_PROPERTY(QPointF lessonPosition MEMBER lessonPosition_ NOTIFY changed)
    Q_PROPERTY(QObject* camera READ Camera CONSTANT)

public:
    UIUseBooster(const ViewServices& view, const GameResourceManager& resources, BoardCamera& camera,
                 BoardController& board, ToolController& tools, TutorialManager& tutorial);

    void Show(ResourceType tool);
    Q_INVOKABLE void Hide();

    Q_INVOKABLE void OnPointerDown(int pointerId) { pointerId_ = pointerId; }
    /// The point is on the stage.
    Q_INVOKABLE void OnPointerUp(int pointerId, QPointF point);

    bool IsProcessTutorial() const { return !lessonSlots_.empty(); }
    QObject* Camera() const;

private:
    void HandleTutorial();
    void SetHighLightGrids(bool isOn);
    bool IsGridPosValid(Cell cell) const;

    const GameResourceManager& resources_;
    BoardCamera& camera_;
    BoardController& board_;
    ToolController& tools_;
    TutorialManager& tutorial_;
    ResourceType selectedBoosterType_ = ResourceType::TOOL_ITEM1;
    int pointerId_ = 0;
    QString toolName_;
    QString usage_;
    QString icon_;
    std::vector<ViewGridSlot*> lessonSlots_;
    QPointF lessonPosition_;
};

} // namespace brivane
