#pragma once

#include "home/RewardElement.h"

#include <QRectF>

namespace brivane {

/// One layer of an entity's picture.
struct Element {
    QString name;
    /// In ingredients.
    int cost = 1;
    QString art;
    /// Where the layer lies on the entity's square canvas, y down.
    QRectF rect;
    /// Layers of equal depth stack in build order.
    int z = 0;
};

struct BuildingFeatureEntityIngredientData {
    static constexpr float kCanvasSize = 800;

    QString entityName;
    std::vector<Element> elementList;
    std::vector<RewardElement> rewardList;
    ResourceType avatarResourceType = ResourceType::AVATAR_AREA_1;
};

struct BuildingFeatureConfig {
    static constexpr int kEntitiesPerGift = 4;

    static BuildingFeatureConfig FromConfig(const ConfigNode& node);

    std::vector<BuildingFeatureEntityIngredientData> entities;
    std::vector<std::vector<RewardElement>> bonusGifts;
};

} // namespace brivane
