/*
 * Lends pooled props through handles whose deleter returns them to the pool.
 */
#include "level/stage/PropLayer.h"

namespace brivane {

void PropLayer::Return::operator()(Prop* prop) const {
    // Tweens and the link to a leader must end before the prop is pooled, or they would go on
    // moving it in its next use.
    prop->KillTweens();
    prop->StopFollowing();
    layer->pool_.Despawn(*prop);
}

PropHandle PropLayer::Spawn(PropLook look, Vec2 position) {
    Prop& prop = pool_.Spawn(position);
    prop.Dress(std::move(look));
    return {&prop, Return{this}};
}

Vec2 UnitDirection(Vec2 from, Vec2 to) {
    const float distance = Distance(from, to);
    return distance > 1e-5f ? (to - from) / distance : Vec2{};
}

} // namespace brivane
