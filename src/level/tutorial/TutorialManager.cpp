/*
 * Starts each lesson through `ShowTutorial`, which waits until no one holds lessons back and then
 * opens the display that fits the type. What has been taught is saved, while `tutorialInProcess_`
 * tracks the drag and obstacle lessons now on screen. Tool lessons are only shown here: whoever
 * sees the tool used calls `SetDone`. The drag lesson moves on by `activeIndex_`, one step per
 * block.
 */
#include "level/tutorial/TutorialManager.h"

#include "framework/bus/EventManager.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/user/UserController.h"

namespace brivane {

using enum TutorialType;

namespace {

// The first level's preset blocks match in these columns.
constexpr std::array kDragBlockToColumns{0, 5, 4};

} // namespace

TutorialManager::TutorialManager(const ViewServices& view, SaveLoadGameData& save,
                                 const GameResourceManager& resources, const UserController& user,
                                 EventManager& bus)
    : ViewModel(view),
      save_(save),
      resources_(resources),
      user_(user),
      infoBox_(view),
      arrowBox_(view),
      explainCandy_(view, "art/tutorial/candy", "CANDY",
                    "Make a <b><color=#007BFF>Candy</color></b> full to collect it!"),
      explainIced_(view, "art/tutorial/ice", "ICED BLOCK",
                   "Make a Blast next to an <b><color=#007BFF>Ice</color></b> 3 times to break it!"),
      explainWoodenBox_(
          view, "art/tutorial/box", "WOOD BLOCK",
          "Make a Blast next to a <b><color=#007BFF>Wood Block</color></b> to remove each Wood Bar"),
      heldLessons_(view_.scheduler) {
    bus.AddListener(scope_, this, &TutorialManager::VDeactiveTutorial);
}

bool TutorialManager::IsDone(TutorialType type) const {
    return TutorialSaveLoad::IsDoneTutorial(save_, type);
}

void TutorialManager::SetDone(TutorialType type) {
    TutorialSaveLoad::SetDoneTutorial(save_, type);
}

void TutorialManager::ShowTutorial(TutorialType type) {
    // Kept in a scope of its own, so that `ClearLevel` can drop lessons that are still waiting.
    heldLessons_.Start(IEShowTutorial(type));
}

void TutorialManager::ShowTutorialOnce(TutorialType type) {
    if (!IsDone(type))
        ShowTutorial(type);
}

// Leaves `arrowBox_` alone, as it belongs to the home screen, and keeps `activeIndex_`, which
// `RestartDragLesson` resets.
void TutorialManager::ClearLevel() {
    heldLessons_.Clear();
    // Drops every hold at once. A release that comes later does no harm, because
    // `ReleaseBlockTutorial` stops at zero.
    requestBlockTutorial_ = 0;
    tutorialInProcess_.clear();
    HideDragMarkers();
    for (Screen* box : std::array<Screen*, 4>{&infoBox_, &explainCandy_, &explainIced_, &explainWoodenBox_})
        box->SetActive(false);
    emit changed();
}

// Step 1 gives column 5. After the third block the index is 3, past the end, which is logged and
// answered with 0.
int TutorialManager::GetTargetDragColumn() const {
    if (activeIndex_ < kDragBlockToColumns.size())
        return kDragBlockToColumns[activeIndex_];
    qCritical("Failed to get target drag column, return 0 instead: there is no step %zu", activeIndex_);
    return 0;
}

// Only moves the index. The next `ShowTutorial(DRAG_BLOCK)` shows the new step, or finishes the
// lesson after the last one.
void TutorialManager::DoneCurrentDragTargetIndex() {
    HideDragMarkers();
    ++activeIndex_;
}

bool TutorialManager::IsToolLessonDue(ResourceType tool) const {
    const ToolBoosterConfigSO* config = resources_.GetToolBoosterConfig(tool);
    // Due on the unlock level alone: a tool unlocked at 7 has no lesson at 8, even if it was never
    // used. A tool without a config has none either.
    return config && config->LevelUnlock == user_.CurrentLevel() && !IsDone(ToolLessonOf(tool));
}

Routine TutorialManager::IEShowTutorial(TutorialType type) {
    // Holds are counted, so two requests need two releases before the lesson appears.
    co_await Until([this] { return !IsBlockTutorial(); });
    switch (type) {
    case NONE:
        break;
    case DRAG_BLOCK:
        ShowDragStep();
        break;
    case TOOL_ITEM1:
    case TOOL_ITEM2:
    case TOOL_ITEM3:
    case TOOL_ITEM4:
        ShowToolLesson(type);
        break;
    case OBJECTIVE_CANDY:
        Explain(type, explainCandy_);
        break;
    case OBJECTIVE_ICED_CONTAINER:
        Explain(type, explainIced_);
        break;
    case OBJECTIVE_WOODEN_BOX:
        Explain(type, explainWoodenBox_);
        break;
    case BUILDING_FEATURE_HOME:
    case BUILDING_FEATURE_IN_PROGRESS:
        ShowBuildingStep(type);
        break;
    }
}

void TutorialManager::ShowDragStep() {
    if (activeIndex_ < kDragBlockToColumns.size()) {
        tutorialInProcess_.insert(DRAG_BLOCK);
        moveHereColumn_ = GetTargetDragColumn();
        showsDragHint_ = true;
    } else {
        // Reached with `activeIndex_` at 3, when all the preset blocks have been dropped.
        tutorialInProcess_.erase(DRAG_BLOCK);
        SetDone(DRAG_BLOCK);
    }
    emit changed();
}

void TutorialManager::HideDragMarkers() {
    Set(showsDragHint_, false);
    Set(moveHereColumn_, -1);
}

void TutorialManager::ShowToolLesson(TutorialType type) {
    // Reverses `ToolLessonOf`, and works because both enums give a tool the same number.
    const auto tool = static_cast<ResourceType>(type);
    if (const ToolBoosterConfigSO* config = resources_.GetToolBoosterConfig(tool))
        infoBox_.Setup(ResourceTypeName(tool), config->usageDescription);
}

void TutorialManager::Explain(TutorialType type, TutorialPopupExplainObjective& popup) {
    // Done as soon as it is shown, so leaving the level with the popup open doesn't bring it back.
    // It stays in process until the player continues.
    SetDone(type);
    tutorialInProcess_.insert(type);
    popup.Setup([this, type] { tutorialInProcess_.erase(type); });
}

void TutorialManager::ShowBuildingStep(TutorialType type) {
    // Checked here because `ShowTutorial` doesn't look at what is done.
    if (IsDone(type))
        return;
    SetDone(type);
    arrowBox_.Show();
}

// Arrives once per step. With the home step's arrow up, the first event shows the second step,
// which marks itself done; the next event then finds it done and hides the arrow.
void TutorialManager::VDeactiveTutorial(const VDeactiveTutorialBuildingEvent&) {
    if (!arrowBox_.IsActive())
        return;
    if (IsDone(BUILDING_FEATURE_IN_PROGRESS))
        arrowBox_.SetActive(false);
    else
        ShowTutorial(BUILDING_FEATURE_IN_PROGRESS);
}

} // namespace brivane
