#pragma once

#include "framework/config/ResourceType.h"

namespace brivane {

class SaveLoadGameData;

/// The names are saved. A tool's lesson has the number of its `ResourceType`.
enum class TutorialType {
    NONE,
    DRAG_BLOCK,
    TOOL_ITEM1 = 50,
    TOOL_ITEM2,
    TOOL_ITEM3,
    TOOL_ITEM4,
    OBJECTIVE_CANDY = 200,
    OBJECTIVE_ICED_CONTAINER,
    OBJECTIVE_WOODEN_BOX,
    BUILDING_FEATURE_HOME = 300,
    BUILDING_FEATURE_IN_PROGRESS,
};

template <>
inline constexpr int kEnumLimit<TutorialType> = 302;

constexpr TutorialType ToolLessonOf(ResourceType tool) {
    return static_cast<TutorialType>(tool);
}

/// Which lessons the player has had.
namespace TutorialSaveLoad {

inline constexpr int LEVEL_SHOW_DRAG_BLOCK_TUTORIAL = 1;

bool IsDoneTutorial(const SaveLoadGameData& save, TutorialType type);
void SetDoneTutorial(SaveLoadGameData& save, TutorialType type);

} // namespace TutorialSaveLoad

} // namespace brivane
