#pragma once

#include "board/Cell.h"
#include "level/tutorial/TutorialArrowBox.h"
#include "level/tutorial/TutorialInfoBox.h"
#include "level/tutorial/TutorialPopupExplainObjective.h"
#include "level/tutorial/TutorialSaveLoad.h"

#include <set>

namespace brivane {

class EventManager;
class GameResourceManager;
class SaveLoadGameData;
class UserController;
struct VDeactiveTutorialBuildingEvent;

/// Runs the lessons. Whoever meets the situation starts one, having checked that it is not done.
class TutorialManager final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool teachesDrag READ IsDragLessonRunning NOTIFY changed)
    /// The column to drop into; -1 between blocks.
    Q_PROPERTY(int moveHereColumn MEMBER moveHereColumn_ NOTIFY changed)
    Q_PROPERTY(bool showsDragHint MEMBER showsDragHint_ NOTIFY changed)

public:
    /// `view` is only handed to the screens of the lessons. What is done is kept in `save`; a tool's
    /// lesson is due by its unlock level in `resources` and the player's in `user`; `bus` tells when home's
    /// lesson ends.
    TutorialManager(const ViewServices& view, SaveLoadGameData& save, const GameResourceManager& resources,
                    const UserController& user, EventManager& bus);

    bool IsDone(TutorialType type) const;
    void SetDone(TutorialType type);
    /// Waits while lessons are held back.
    void ShowTutorial(TutorialType type);
    void ShowTutorialOnce(TutorialType type);
    /// Ends whatever is being taught in the level, without marking it done.
    void ClearLevel();

    void RequestBlockTutorial() { ++requestBlockTutorial_; }
    void ReleaseBlockTutorial() { requestBlockTutorial_ = std::max(requestBlockTutorial_ - 1, 0); }
    bool IsBlockTutorial() const { return requestBlockTutorial_ > 0; }
    bool IsTutorialInProcess(TutorialType type) const { return tutorialInProcess_.contains(type); }
    bool IsProcessTutorial() const { return !tutorialInProcess_.empty(); }

    // The drag lesson.
    bool IsDragLessonRunning() const { return IsTutorialInProcess(TutorialType::DRAG_BLOCK); }
    void ShowDragHint(bool show) { Set(showsDragHint_, show && moveHereColumn_ >= 0); }
    int GetTargetDragColumn() const;
    void DoneCurrentDragTargetIndex();
    void RestartDragLesson() { activeIndex_ = 0; }

    // The tool lessons.
    /// The player may pick any cell that the tool would reach from this one.
    static constexpr Cell kToolLessonCell{2, 1};
    /// On the level that unlocks the tool, until it has been used.
    bool IsToolLessonDue(ResourceType tool) const;
    void OnClickClose() { infoBox_.SetActive(false); }

private:
    Routine IEShowTutorial(TutorialType type);
    void ShowDragStep();
    void HideDragMarkers();
    void ShowToolLesson(TutorialType type);
    void Explain(TutorialType type, TutorialPopupExplainObjective& popup);
    void ShowBuildingStep(TutorialType type);
    void VDeactiveTutorial(const VDeactiveTutorialBuildingEvent&);

    SaveLoadGameData& save_;
    const GameResourceManager& resources_;
    const UserController& user_;
    std::set<TutorialType> tutorialInProcess_;
    int requestBlockTutorial_ = 0;
    std::size_t activeIndex_ = 0;
    int moveHereColumn_ = -1;
    bool showsDragHint_ = false;
    TutorialInfoBox infoBox_;
    TutorialArrowBox arrowBox_;
    TutorialPopupExplainObjective explainCandy_;
    TutorialPopupExplainObjective explainIced_;
    TutorialPopupExplainObjective explainWoodenBox_;
    Scope heldLessons_;
};

} // namespace brivane
