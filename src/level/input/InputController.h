#pragma once

#include "engine/Node.h"
#include "engine/Scope.h"

#include <QPointF>

namespace brivane {

class BoardController;
class UserController;
struct AppEvents;
class TutorialManager;
class ViewParentItem;
struct LevelStage;

/// Keeps one block waiting above the board, and turns presses and drags into drops.
class InputController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* blockArrow READ BlockArrow CONSTANT)

public:
    /// Hears every release of the pointer on `app`; the drag lesson's level is told by `user`.
    InputController(const LevelStage& stage, AppEvents& app, const UserController& user,
                    BoardController& board, TutorialManager& tutorial);

    void SetSpawnPosition(Vec2 position) { spawnPosition_ = position; }
    /// Offers the next block once the board is idle, unless one is waiting or the level is over.
    void RequestCreateViewItem();
    void Clear();

    /// The waiting block, or null.
    ViewParentItem* View() const { return view_; }
    Node* BlockArrow() { return &blockArrow_; }

    // Points are on the stage.
    Q_INVOKABLE void OnPointerDown(int pointerId, QPointF point);
    Q_INVOKABLE void OnDrag(int pointerId, QPointF point);
    Q_INVOKABLE void OnPointerUp(int pointerId, QPointF point);
    /// The system took the pointer away (a call, a gesture, a popup grabbing it): the block goes back.
    Q_INVOKABLE void OnPointerCancel(int pointerId);

    /// A block has been dropped into the board: one move made.
    Signal<> Dropped;
    /// Whether the level takes blocks: started, and neither won nor failed.
    Query<bool> IsLevelRunning;

private:
    static constexpr int kNoColumn = -1;

    Routine IERequestCreateItem();
    void OnAnyRelease();
    bool IsPlaying() const;
    bool IsHeldBy(int pointerId) const;
    Vec2 PositionUnder(QPointF point) const;
    /// Held over the span of the columns, so that the block never leaves the board's width.
    Vec2 OverColumns(Vec2 position) const;
    /// Over the column a release would drop into, else at the pointer, off the board: where the block goes.
    Vec2 DrawnAt(Vec2 pointer) const;
    /// The column a release at `pointer` would drop into, or `kNoColumn`.
    int ColumnUnder(Vec2 pointer) const;
    void Highlight(int column);
    void PutViewBack();
    void LetGoOfView();

    const LevelStage& stage_;
    const UserController& user_;
    BoardController& board_;
    TutorialManager& tutorial_;
    ViewParentItem* view_ = nullptr;
    Node blockArrow_;
    Vec2 spawnPosition_;
    /// Where the pointer would put the waiting block.
    Vec2 pointerPosition_;
    TaskHandle slide_;
    std::optional<int> pointerId_;
    bool isPressed_ = false;
    TaskHandle clickElsewhere_;
    int currentHighlightRow_ = kNoColumn;
    Scope scope_;
};

} // namespace brivane
