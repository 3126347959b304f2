#pragma once

#include "framework/bus/GameEvents.h"
#include "framework/ui/Screen.h"

namespace brivane {

struct Services;

/// An invisible cover that swallows input while any `BlockUserInteractionEvent` is outstanding.
class BlockUserInteraction final : public Screen {
    Q_OBJECT

public:
    explicit BlockUserInteraction(Services& services);

private:
    void Block(const BlockUserInteractionEvent& event);

    int count_ = 0;
};

} // namespace brivane
