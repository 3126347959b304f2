/*
 * Adds scoring to an obstacle base class: each call of the base's hit hook becomes one entry in a
 * shared tally, and hiding does nothing.
 */
#pragma once

#include "board/model/IStatefulItem.h"
#include "board/plain/SimulationTally.h"

namespace brivane {

/// A plain obstacle, which counts each hit as it lands.
template <typename Base>
class VirtualObstacle final : public Base {
public:
    template <typename... Args>
    explicit VirtualObstacle(SimulationTally& tally, Args... args) : Base(args...), tally_(&tally) {}

    void Hide() override {}

private:
    void OnHit(bool stands) override {
        if (stands)
            tally_->IncreaseObjectivePoint(this->GetObjectiveType(), 1);
        else
            tally_->IncreaseObjectiveArchived(this->GetObjectiveType());
    }

    // Not owned. A pointer, where a reference member would rule out assigning one obstacle to
    // another.
    SimulationTally* tally_;
};

using VirtualWoodenBoxItem = VirtualObstacle<IStatefulItem>;
using VirtualIcedContainerItem = VirtualObstacle<IContainInnerItem>;

} // namespace brivane
