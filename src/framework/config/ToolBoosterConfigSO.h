#pragma once

#include "framework/config/ResourceType.h"

#include <vector>

namespace brivane {

class ConfigNode;

struct FallBackConfig {
    ResourceType resourceType = ResourceType::COIN;
    int convertRate = 1;
};

/// One tool or start booster.
struct ToolBoosterConfigSO {
    static ToolBoosterConfigSO FromConfig(const ConfigNode& node);

    /// Empty, after logging, when there is no such picture.
    QString GetIconSprite() const;

    ResourceType resourceType = ResourceType::TOOL_ITEM1;
    QString itemName;
    QString itemDescription;
    QString usageDescription;
    int LevelUnlock = 1;
    QString itemIconSprite;
    QString itemInfiniteIconSprite;
    /// What a reward of this item becomes while it is locked, best first.
    std::vector<FallBackConfig> fallbackList;
};

} // namespace brivane
