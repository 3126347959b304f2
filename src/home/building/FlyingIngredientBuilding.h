#pragma once

#include "engine/Node.h"
#include "engine/Routine.h"

namespace brivane {

class Scheduler;

/// The piece of jelly that a build step throws at its element.
class FlyingIngredientBuilding final : public Node {
    Q_OBJECT
    /// One of the seven jelly colours, from 0.
    Q_PROPERTY(int color READ Color NOTIFY launched)

public:
    /// Ends as the piece lands.
    Routine Play(Vec2 start, Vec2 target, const Scheduler& scheduler, Random& random);

    int Color() const { return color_; }

signals:
    void launched();

private:
    int color_ = 0;
};

} // namespace brivane
