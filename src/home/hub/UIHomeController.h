#pragma once

#include "home/hub/ScreenHomeController.h"
#include "home/hub/TrackVisualEffects.h"

#include <QPointer>

namespace brivane {

class EventManager;
class GameResourceManager;
class HomeMenu;
class PlayerDataManager;
class SaveLoadGameData;
class SceneController;
class Scheduler;
class ScreenStack;
class SoundController;
class UserController;
struct HomeRequests;
struct ShopRequests;

/// The seam between home and level, and the one that answers what other modules ask of home.
class UIHomeController {
public:
    /// What the hub and the home screen read and change, beside the view face.
    struct Uses {
        const UserController& user;
        const PlayerDataManager& playerData;
        SaveLoadGameData& save;
        HomeRequests& home;
        HomeMenu& menu;
        EventManager& bus;
        SceneController& scenes;
        GameResourceManager& resources;
        ShopRequests& shop;
    };

    UIHomeController(const ViewServices& view, const Uses& uses, HomeModule& module);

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

    Scheduler& scheduler_;
    ScreenStack& screens_;
    SoundController& sound_;
    const UserController& user_;
    const PlayerDataManager& playerData_;
    SaveLoadGameData& save_;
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
