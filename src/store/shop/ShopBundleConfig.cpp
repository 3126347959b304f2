/*
 * Ranks and prices bundles and turns their configured amounts into reward lists. Each kind builds
 * its own list, and a purchase is paid out from what Contents returns.
 */
#include "store/shop/ShopBundleConfig.h"

#include "framework/config/GameGlobalConfig.h"
#include "platform/billing/IBilling.h"

namespace brivane {

int ShopBundleConfig::Priority(PrioritizeShop shortage) const {
    switch (shortage) {
    case PrioritizeShop::Heart:
        return priorityHeart;
    case PrioritizeShop::Booster:
        return priorityBooster;
    // None, Coin and Default all rank by the coin priority.
    default:
        return priorityCoin;
    }
}

double ShopBundleConfig::Price() const {
    return ParsePrice(defaultPrice).value_or(0);
}

std::vector<ResourceReward> NormalBundleConfig::Extras() const {
    std::vector<ResourceReward> extras;
    for (const ResourceType tool : GameGlobalConfig::TOOLS_USED_INGAME)
        extras.emplace_back(tool, toolAmount);
    // The amount is a length in minutes here, not a count; the flag marks it as unlimited use.
    for (const ResourceType booster : GameGlobalConfig::BOOSTERS_USED_INGAME)
        extras.emplace_back(booster, infiniteBoosterDuration, true);
    if (infiniteHeartDuration > 0)
        extras.emplace_back(ResourceType::HEART, infiniteHeartDuration, true);
    return extras;
}

RewardData NormalBundleConfig::Contents() const {
    std::vector<ResourceReward> contents = Extras();
    // Coins lead the list here, while OfferBundleConfig puts them last.
    contents.emplace(contents.begin(), ResourceType::COIN, coinAmount);
    return contents;
}

RewardData OfferBundleConfig::Contents() const {
    std::vector<ResourceReward> contents = rewards;
    if (coinAmount > 0)
        contents.emplace_back(ResourceType::COIN, coinAmount);
    return contents;
}

} // namespace brivane
