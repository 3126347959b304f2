#pragma once

#include "home/hub/ScreenHomeController.h"
#include "home/hub/TrackVisualEffects.h"

#include <QPointer>

namespace brivane {

class MailController;
class PopupRate;
class SceneController;
class SelectBoosterPopup;
class UnlockBoosterIngamePopup;
class UnlockBoosterStartgamePopup;

/// The seam between home and level, and the one that answers what other modules ask of home.
class UIHomeController {
public:
    struct Uses {
        /// Builds the home screen; the hub and its sequencer read the same parts of it.
        ScreenHomeController::Uses screen;
        /// Says when the home has loaded.
        SceneController& scenes;
        /// The popups that it opens in turn, and the mail that it looks at as the player comes home.
        SelectBoosterPopup& selectBooster;
        UnlockBoosterIngamePopup& unlockBoosterIngame;
        UnlockBoosterStartgamePopup& unlockBoosterStartgame;
        PopupRate& popupRate;
        MailController& mail;
    };

    UIHomeController(const ViewServices& view, const Uses& uses);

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
    const Uses uses_;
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
