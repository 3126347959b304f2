/*
 * Builds a booster's settings from a config node and finds the picture that stands for it. An icon
 * named in the config wins; otherwise the name is derived from the resource type.
 */
#include "framework/config/ToolBoosterConfigSO.h"

#include "framework/art/ArtProvider.h"
#include "framework/config/ConfigNode.h"

namespace brivane {

ToolBoosterConfigSO ToolBoosterConfigSO::FromConfig(const ConfigNode& node) {
    const auto readFallback = [](const ConfigNode& entry) {
        return FallBackConfig{entry["resourceType"].Enum<ResourceType>(), entry["convertRate"].Int(1)};
    };
    // Designated initialisers must stay in the order in which the fields are declared.
    return {.resourceType = node["resourceType"].Enum<ResourceType>(),
            .itemName = node["itemName"].String(),
            .itemDescription = node["itemDescription"].String(),
            .usageDescription = node["usageDescription"].String(),
            .LevelUnlock = node["LevelUnlock"].Int(1),
            .itemIconSprite = node.StringOr("itemIconSprite"),
            .itemInfiniteIconSprite = node.StringOr("itemInfiniteIconSprite"),
            .fallbackList = node["fallbackList"].List(readFallback)};
}

QString ToolBoosterConfigSO::GetIconSprite() const {
    if (!itemIconSprite.isEmpty())
        return itemIconSprite;
    // `TOOL_ITEM1`, for example, is looked up as `Icons/tool_item1`. Only this derived name is
    // checked for existence; a configured one is returned as it stands.
    const QString name = ResourceTypeName(resourceType).toLower();
    if (ArtProvider::Exists("Icons/" + name))
        return "Icons/" + name;
    qCritical("Cannot load icon \"%s\"", qPrintable(name));
    return {};
}

} // namespace brivane
