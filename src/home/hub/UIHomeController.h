#pragma once

#include "home/hub/ScreenHomeController.h"
#include "home/hub/TrackVisualEffects.h"

#include <QPointer>

namespace brivane {

class SceneController;

/// The seam between home and level, and the one that answers what other modules ask of home.
class UIHomeController {
public:
    /// `screen` builds the home screen, and the hub and its sequencer read the same parts of it; `scenes`
    /// says when the home has loaded.
    UIHomeController(const ViewServices& view, const ScreenHomeController::Uses& screen,
                     SceneController& scenes, HomeModule& module);

    void Start();

    TrackVisualEffects& Sequencer() { return sequencer_; }
    ScreenHomeController& HomeScreen() { return screen_; }

private:
    void EnterHome();
    void EnterGameplay();
    void ShelvePopups();
    void RestorePopups();

    void SwitchPopups(UITypeEvent type);
    void ShowUnlockBoosterIngamePopup();
    void InspectTutorialBuilding();

    void TryDisplayActionFromQueue();
    /// Runs `show`, and returns the popup that it opened, if any.
    QPointer<Screen> Opening(const std::function<void()>& show);
    bool IsQueuedPopupOpen() const;

    const ViewServices view_;
    const ScreenHomeController::Uses uses_;
    HomeModule& module_;
    ScreenHomeController screen_;
    TrackVisualEffects sequencer_;
    bool hasPlayedInGame_ = false;
    std::vector<QPointer<Screen>> shelvedPopups_;
    std::deque<std::function<void()>> displayActionsQueue_;
    bool isDisplayingAction_ = false;
    /// What each of the two queues last opened.
    QPointer<Screen> sequencedPopup_;
    QPointer<Screen> displayedPopup_;
    Scope scope_;
};

} // namespace brivane
