#pragma once

#include "framework/resources/RewardData.h"

#include <QColor>

namespace brivane {

/// What the player is short of.
enum class PrioritizeShop { None, Coin, Heart, Booster, Default };

enum class BundleType { Normal, Starter, SeasonPass, Limit, Event };

/// What every bundle has.
struct ShopBundleConfig {
    /// The bundle's rank for a shortage; lower comes first.
    int Priority(PrioritizeShop shortage) const;
    double Price() const;

    int bundleId = 0;
    QString packageId;
    QString bundleName;
    QString sprite;
    QString defaultPrice;
    int coinAmount = 0;
    int priorityCoin = 100;
    int priorityHeart = 100;
    int priorityBooster = 100;
};

struct CoinBundleConfig : ShopBundleConfig {
    RewardData Contents() const { return {{ResourceType::COIN, coinAmount}}; }
};

/// Coins, some of every tool, and spells of unlimited boosters and hearts.
struct NormalBundleConfig : ShopBundleConfig {
    /// All but the coins.
    std::vector<ResourceReward> Extras() const;
    RewardData Contents() const;

    int toolAmount = 0;
    // In minutes.
    int infiniteBoosterDuration = 0;
    int infiniteHeartDuration = 0;
};

/// A bundle that lists its own rewards.
struct OfferBundleConfig : ShopBundleConfig {
    /// The rewards, then the coins if it has any.
    RewardData Contents() const;

    std::vector<ResourceReward> rewards;
};

struct StarterBundleConfig : OfferBundleConfig {
    int unlockLevel = 1;
};

struct NoAdsBundleConfig : OfferBundleConfig {};
struct SpecialAdsBundleConfig : OfferBundleConfig {};

enum class LimitedBundleConditionType { LEVEL, CURRENT_COIN, TOTAL_TOOL, QUALITY_POINT };

struct LimitedBundleCondition {
    LimitedBundleConditionType conditionType = LimitedBundleConditionType::LEVEL;
    int checkNumber = 0;
};

/// An offer with an end date. These are switched off, so nothing acts on the schedule or the conditions.
struct LimitedBundleConfig : OfferBundleConfig {
    int percentOff = 0;
    QColor packageNameTextColor = Qt::white;
    /// Takes the place of `sprite` in the popup, unless it is empty.
    QString popupSprite;

    int duration = 0;
    int coolDownTime = 0;
    int coolDownAdditionalTime = 0;
    /// By bundle id.
    std::vector<int> conflictList;
    std::vector<LimitedBundleCondition> conditionList;
};

} // namespace brivane
