/*
 * Names the three stages of a reward: locked, claimable, then claimed.
 */
#pragma once

namespace brivane {

enum class RewardState { Locked, Claimable, Claimed };

} // namespace brivane
