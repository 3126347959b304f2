#include "events/seasonpass/ItemBpSubItem.h"

#include "framework/Services.h"
#include "framework/config/Bootstrap.h"

namespace brivane {

void ItemBpSubItem::UpdateImage(const Services& services, const RewardData& rewards) {
    if (rewards.Count() == 1)
        look_ = RewardItem::From(services, rewards.Rewards().front());
    else
        look_ = {services.bootstrap.rewardChestSprites.at(std::clamp(rewards.Count() - 2, 0, 2)), {}};
}

} // namespace brivane
