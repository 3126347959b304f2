#pragma once

#include "engine/EnumName.h"

#include <QString>

namespace brivane {

/// The numbers are sent by the server and the names are saved, so neither may change.
enum class ResourceType {
    COIN = 0,
    HEART,
    AREA_RESOURCE,
    TOOL_ITEM1 = 50,
    TOOL_ITEM2,
    TOOL_ITEM3,
    TOOL_ITEM4,
    TOOL_ITEM5,
    START_BOOSTER1 = 100,
    START_BOOSTER2,
    START_BOOSTER3,
    START_BOOSTER4,
    INFI_HEART = 200,
    INFI_BOOSTER1,
    INFI_BOOSTER2,
    INFI_BOOSTER3,
    INFI_BOOSTER4,
    NO_ADS = 300,
    AVATAR_AREA_1 = 310,
    AVATAR_AREA_2,
    AVATAR_AREA_3,
    AVATAR_AREA_4,
    AVATAR_AREA_5,
    AVATAR_AREA_6,
    AVATAR_AREA_7,
    AVATAR_AREA_8,
    AVATAR_AREA_9,
    AVATAR_AREA_10,
};

template <>
inline constexpr int kEnumLimit<ResourceType> = 320;

/// The archetype id of a resource that comes in one kind only.
inline constexpr int kNoArchetype = -1;

QString ResourceTypeName(ResourceType type);

} // namespace brivane
