/*
 * Picks the picture for one half of a ladder row, from the reward itself or from the chest
 * sprites.
 */
#include "events/seasonpass/ItemBpSubItem.h"

#include "framework/config/Bootstrap.h"

namespace brivane {

void ItemBpSubItem::UpdateImage(const GameResourceManager& resources, const Bootstrap& bootstrap,
                                const RewardData& rewards) {
    // Chests go by count: 2 rewards take sprite 0, 3 take 1, 4 or more take 2. An empty reward is
    // clamped to sprite 0.
    if (rewards.Count() == 1)
        look_ = RewardItem::From(resources, bootstrap, rewards.Rewards().front());
    else
        look_ = {bootstrap.rewardChestSprites.at(std::clamp(rewards.Count() - 2, 0, 2)), {}};
}

} // namespace brivane
