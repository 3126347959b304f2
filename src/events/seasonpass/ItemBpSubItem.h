#pragma once

#include "events/RewardState.h"
#include "framework/rewards/RewardItem.h"

namespace brivane {

/// The free or the premium half of a ladder row.
class ItemBpSubItem {
    Q_GADGET
    Q_PROPERTY(brivane::RewardItem look MEMBER look_)
    Q_PROPERTY(bool claimable READ IsClaimable)
    Q_PROPERTY(bool claimed READ IsClaimed)

public:
    /// A single reward shows as itself, several as a chest.
    void UpdateImage(const GameResourceManager& resources, const Bootstrap& bootstrap,
                     const RewardData& rewards);
    void UpdateState(RewardState state) { state_ = state; }

    bool IsClaimable() const { return state_ == RewardState::Claimable; }
    bool IsClaimed() const { return state_ == RewardState::Claimed; }

private:
    RewardItem look_;
    RewardState state_ = RewardState::Locked;
};

} // namespace brivane
