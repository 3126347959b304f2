#pragma once

#include "engine/Node.h"

namespace brivane {

/// One face in the island's crowd.
class IslandAvatar final : public Node {
    Q_OBJECT
    Q_PROPERTY(bool isPlayer MEMBER isPlayer CONSTANT)
    Q_PROPERTY(int avatarId MEMBER avatarId CONSTANT)
    Q_PROPERTY(int frameId MEMBER frameId CONSTANT)

public:
    bool isPlayer = false;
    int avatarId = 0;
    int frameId = 0;
};

} // namespace brivane
