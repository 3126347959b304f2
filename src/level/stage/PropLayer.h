#pragma once

#include "framework/pools/Pool.h"
#include "level/stage/Prop.h"

namespace brivane {

/// The props in play. A routine holds its props in locals, so they leave the board with it however it ends.
class PropLayer {
public:
    struct Return {
        PropLayer* layer = nullptr;
        void operator()(Prop* prop) const;
    };
    using Handle = std::unique_ptr<Prop, Return>;

    explicit PropLayer(Scheduler& scheduler) : pool_(scheduler) {}

    [[nodiscard]] Handle Spawn(PropLook look, Vec2 position);
    ObjectList<Prop>& Props() { return pool_.Nodes(); }

private:
    ObjectPool<Prop> pool_;
};

using PropHandle = PropLayer::Handle;

/// One unit towards the viewer, which the tilted view shows as a little way up.
inline constexpr Vec2 kBack{0, 0.31f};
inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kRight{1, 0};

/// Zero when the points coincide.
Vec2 UnitDirection(Vec2 from, Vec2 to);

} // namespace brivane
