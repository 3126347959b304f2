#pragma once

#include "framework/bus/GameEvents.h"
#include "framework/ui/Screen.h"

namespace brivane {

class EventManager;

/// An invisible cover that swallows input while any `BlockUserInteractionEvent` is outstanding.
class BlockUserInteraction final : public Screen {
    Q_OBJECT

public:
    BlockUserInteraction(const ViewServices& view, EventManager& bus);

private:
    void Block(const BlockUserInteractionEvent& event);

    int count_ = 0;
};

} // namespace brivane
