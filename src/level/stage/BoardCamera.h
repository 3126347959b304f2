#pragma once

#include "engine/Node.h"
#include "framework/config/Stage.h"

#include <QPointF>

namespace brivane {

class Landmarks;
class Random;
class Scope;

/// Maps the board's world (cells from its centre, y up) onto the stage. Its position is the shake.
class BoardCamera final : public Node {
    Q_OBJECT
    /// Stage units to a cell.
    Q_PROPERTY(float unit READ Unit NOTIFY framed)
    /// Where the world's origin is on the stage.
    Q_PROPERTY(QPointF origin READ Origin NOTIFY moved)

public:
    /// Finds views' landmarks in `landmarks`; a shake plays on `scope` and draws on `decorationRandom`.
    BoardCamera(const Landmarks& landmarks, Random& decorationRandom, Scope& scope)
        : landmarks_(landmarks), decorationRandom_(decorationRandom), scope_(scope) {}

    /// Frames a board whose bounds reach `extents` from its centre.
    void SetupCamera(Vec2 extents);
    Q_INVOKABLE void SetViewport(float width, float height);

    float Unit() const;
    QPointF Origin() const;
    Vec2 WorldToStage(Vec2 world) const;
    Vec2 StageToWorld(Vec2 stage) const;
    /// The world position of a view's `Landmark`.
    Vec2 LandmarkToWorld(const QString& name, Vec2 stageFallback = {}) const;

    /// The jolt of a heavy hit.
    void Shake();

signals:
    void framed();

private:
    const Landmarks& landmarks_;
    Random& decorationRandom_;
    Scope& scope_;
    Vec2 viewport_ = kStageSize;
    Vec2 extents_;
};

} // namespace brivane
