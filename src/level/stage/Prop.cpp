/*
 * Gives a prop its look and ties its position to another node's.
 */
#include "level/stage/Prop.h"

namespace brivane {

void Prop::Dress(PropLook look) {
    look_ = std::move(look);
    SetZ(look_.z);
    // Undoes what an earlier use of a pooled prop may have left.
    SetScale(1);
    SetOpacity(1);
    emit dressed();
}

void Prop::Follow(const Node& leader, Vec2 offset) {
    const auto keepUp = [this, &leader, offset] { SetPosition(leader.Position() + offset); };
    StopFollowing();
    following_ = connect(&leader, &Node::moved, this, keepUp);
    // The signal reports only later moves, so the first placement is made here.
    keepUp();
}

} // namespace brivane
