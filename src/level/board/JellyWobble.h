#pragma once

#include "engine/Node.h"

namespace brivane {

class Scope;

/// A spring that trails a node, so that what stands on the node leans when dragged and squashes when it
/// stops. It costs nothing at rest.
class JellyWobble final : public QObject {
    Q_OBJECT

public:
    JellyWobble(const Node& body, Scope& scope) : body_(body), scope_(scope) {}
    ~JellyWobble() override { task_.Stop(); }

    /// While off it takes up no new motion, and swings to rest.
    void SetActive(bool isActive);
    /// A push on the top of the jelly, in cells a second.
    void Kick(Vec2 velocity);
    /// How far the top of the jelly is from where it belongs, in cells.
    Vec2 Sway() const { return sway_; }

signals:
    void swayed();

private:
    void Wake();
    void Step(float seconds);

    const Node& body_;
    Scope& scope_;
    TaskHandle task_;
    Vec2 lastPosition_;
    Vec2 sway_;
    Vec2 velocity_;
    bool isActive_ = false;
};

} // namespace brivane
