/*
 * Counts block and unblock events from the bus and keeps the screen active while the count is
 * above zero.
 */
#include "framework/ui/BlockUserInteraction.h"

#include "framework/bus/EventManager.h"

namespace brivane {

BlockUserInteraction::BlockUserInteraction(const ViewServices& view, EventManager& bus)
    : Screen(view, Layer::Blocker) {
    bus.AddListener(scope_, this, &BlockUserInteraction::Block);
}

void BlockUserInteraction::Block(const BlockUserInteractionEvent& event) {
    // The floor of 0 absorbs a release without a matching block: at 0 it stays 0, and the next
    // block gives 1.
    count_ = std::max(count_ + (event.block ? 1 : -1), 0);
    SetActive(count_ > 0);
}

} // namespace brivane
