/*
 * Moves the player between home and level, and lets two sources of popups share the screen: the
 * sequencer's typed popups and a queue of display actions that other modules hand in. Both are run
 * through Opening, which notes the popup that was raised, and IsQueuedPopupOpen reads the two
 * notes, so that either source holds while a noted popup is open. The display queue has no loop of
 * its own: it is tried again when an action is added or completed, when the sequencer finishes,
 * when its popup is removed and when the player comes home.
 */
#include "home/hub/UIHomeController.h"

#include "framework/scenes/SceneController.h"
#include "framework/sound/SoundController.h"
#include "framework/ui/ScreenStack.h"
#include "framework/user/PlayerDataManager.h"
#include "framework/user/UserController.h"
#include "home/daily/DailyRewardManager.h"
#include "home/settings/PopupRate.h"
#include "level/flow/GameController.h"
#include "level/prelevel/SelectBoosterPopup.h"
#include "level/prelevel/UnlockBoosterPopup.h"
#include "level/tutorial/TutorialManager.h"
#include "level/tutorial/TutorialSaveLoad.h"
#include "social/mail/MailController.h"
#include "store/shop/ShopController.h"

namespace brivane {

namespace {

constexpr int kBuildingLessonLevel = 2;

} // namespace

UIHomeController::UIHomeController(const ViewServices& view, const Uses& uses)
    : view_(view),
      uses_(uses),
      screen_(view, uses.screen),
      sequencer_(view.scheduler, uses.screen.home, uses.screen.bus, uses.screen.user, uses.screen.playerData),
      scope_(view.scheduler) {
    HomeRequests& home = uses.screen.home;
    scope_.Listen(home.EnterHome, [this] { EnterHome(); });
    scope_.Listen(home.EnterGameplay, [this] { EnterGameplay(); });
    scope_.Listen(home.RefreshHomeUI, [this] { screen_.UpdateHomeUI(); });
    scope_.Answer(home.HasPlayedInGame, [this] { return hasPlayedInGame_; });

    scope_.Listen(home.ShowPopupPlay, [this] { uses_.selectBooster.Show(); });
    scope_.Listen(home.HidePopupPlay, [this] { uses_.selectBooster.Hide(); });

    // With nothing in the way, the action runs at once, inside this request; otherwise it waits
    // its turn in order of arrival.
    scope_.Listen(home.AddHomeDisplayAction, [this](std::function<void()> action) {
        displayActionsQueue_.push_back(std::move(action));
        TryDisplayActionFromQueue();
    });
    // An action has to report its end through this signal: until then isDisplayingAction_ stays
    // true and no later action starts.
    scope_.Listen(home.OnCompleteCurrentHomeDisplayAction, [this] {
        isDisplayingAction_ = false;
        TryDisplayActionFromQueue();
    });

    // The sequencer's popups and the display queue's take turns, so that two never show at once.
    scope_.Listen(sequencer_.PopupDue,
                  [this](UITypeEvent type) { sequencedPopup_ = Opening([&] { SwitchPopups(type); }); });
    scope_.Answer(sequencer_.IsQueuedPopupOpen, [this] { return IsQueuedPopupOpen(); });
    // The tutorial gets its chance before the display queue goes on.
    scope_.Listen(sequencer_.Finishing, [this] {
        InspectTutorialBuilding();
        TryDisplayActionFromQueue();
    });
    scope_.Listen(view.screens.Removed, [this](Screen& screen) {
        // Once the closing has run its course.
        if (&screen == sequencedPopup_)
            scope_.NextFrame([this] { TryDisplayActionFromQueue(); });
    });
    scope_.Listen(uses.scenes.LoadingFinished, [this] {
        // A new player is in the first level by now.
        if (screen_.IsActive())
            sequencer_.Start();
    });
}

void UIHomeController::Start() {
    screen_.Show();
    // The play button needs the level, whose scene is loaded after ours.
    scope_.NextFrame([this] { screen_.UpdateHomeUI(); });
}

void UIHomeController::EnterHome() {
    view_.sound.PlayHomeMusic();
    screen_.Show();
    screen_.UpdateHomeUI();
    uses_.mail.CheckMail();
    // Shelved popups go back up before the queue is tried, so that a popup opened by an action
    // comes after them.
    RestorePopups();
    TryDisplayActionFromQueue();
}

void UIHomeController::EnterGameplay() {
    // Asked before the home screen is hidden below. When home is not showing, the open popups are
    // not home's and stay where they are.
    if (screen_.IsActive())
        ShelvePopups();
    // Also releases the input that a running playback may have blocked; popups not yet announced
    // wait for the next run.
    sequencer_.Stop();
    screen_.Hide();
    hasPlayedInGame_ = true;
    uses_.screen.game.StartLevel();
}

/// Popups share one layer with the level's, so those left open at home wait out of sight for the return.
void UIHomeController::ShelvePopups() {
    // The loop walks a copy, as Remove takes screens off the stack meanwhile.
    for (Screen* screen : std::vector(view_.screens.Active())) {
        if (screen->GetLayer() == Layer::Popup) {
            shelvedPopups_.emplace_back(screen);
            view_.screens.Remove(*screen);
        }
    }
}

void UIHomeController::RestorePopups() {
    // The list is emptied before the first popup is raised, so none is raised twice. A popup
    // destroyed meanwhile reads as null, and one that is no longer active is dropped.
    for (Screen* popup : std::exchange(shelvedPopups_, {}))
        if (popup && popup->IsActive())
            view_.screens.Raise(*popup);
}

// Decides whether a popup that is due really opens. When nothing opens, Opening returns null, and
// the sequencer goes on after its usual pause.
void UIHomeController::SwitchPopups(UITypeEvent type) {
    const int level = uses_.screen.user.CurrentLevel();
    switch (type) {
    case UITypeEvent::UINoads:
        uses_.screen.pages.shop.ShowNoAdsBundlePopup();
        break;
    case UITypeEvent::UIDailyReward:
        uses_.screen.dailyReward.ShowPanel();
        break;
    case UITypeEvent::UIUnlockBoosterIngame:
        ShowUnlockBoosterIngamePopup();
        break;
    case UITypeEvent::UIUnlockBoosterPregame:
        if (level == GameGlobalConfig::START_BOOSTER_UNLOCK_LEVEL &&
            !uses_.screen.playerData.GetStatusReceiveBoosterStartgame())
            uses_.unlockBoosterStartgame.Show();
        break;
    // At level 3 the sequencer does queue this one, as 3 is not above kLevel, but 3 is not 10
    // either, so nothing opens.
    case UITypeEvent::UIPopupRate:
        if (level == PopupRate::kLevel && !uses_.screen.playerData.GetStatusShowRatePopup())
            uses_.popupRate.Show();
        break;
    default:
        break;
    }
}

// Matches the unlock level exactly: a tool unlocked at an earlier level is not offered here, even
// if it was never received.
void UIHomeController::ShowUnlockBoosterIngamePopup() {
    for (const ResourceType tool : GameGlobalConfig::TOOLS_USED_INGAME)
        if (GameGlobalConfig::GetUnlockLevelOfItemType(tool) == uses_.screen.user.CurrentLevel() &&
            !uses_.screen.playerData.GetStatusReceiveBoosterIngame(tool))
            uses_.unlockBoosterIngame.Show(tool);
}

// Asks for the lesson at level 2 only, on each finished playback until the save says that it is
// done.
void UIHomeController::InspectTutorialBuilding() {
    constexpr auto kLesson = TutorialType::BUILDING_FEATURE_HOME;
    if (uses_.screen.user.CurrentLevel() == kBuildingLessonLevel &&
        !TutorialSaveLoad::IsDoneTutorial(uses_.screen.save, kLesson))
        uses_.screen.tutorial.ShowTutorial(kLesson);
}

// Starts at most one action, and only when no action is running, the sequencer is not opening
// popups and no popup from either source is open.
void UIHomeController::TryDisplayActionFromQueue() {
    if (isDisplayingAction_ || displayActionsQueue_.empty() || sequencer_.IsOpeningPopups() ||
        IsQueuedPopupOpen())
        return;
    // Taken off the queue before it runs, because the action may itself add another or report its
    // end, and both come back into this method.
    const auto action = std::move(displayActionsQueue_.front());
    displayActionsQueue_.pop_front();
    // Set before the action runs, so that an end reported from inside it is not overwritten. An
    // empty function is dropped without marking the queue as busy, for it would never report an
    // end.
    isDisplayingAction_ = static_cast<bool>(action);
    if (action)
        displayedPopup_ = Opening(action);
}

// Notes the first screen on the popup layer that is raised while `show` runs. One that is raised
// later goes unnoticed, and the result is null.
QPointer<Screen> UIHomeController::Opening(const std::function<void()>& show) {
    QPointer<Screen> opened;
    // Declared after `opened`, so it is destroyed first and its listener never outlives the local
    // that it refers to.
    Scope watching(view_.scheduler);
    watching.Listen(view_.screens.Raised, [&](Screen& screen) {
        if (!opened && screen.GetLayer() == Layer::Popup)
            opened = &screen;
    });
    show();
    return opened;
}

bool UIHomeController::IsQueuedPopupOpen() const {
    // The pointer turns null when its screen is destroyed, so a popup that is gone counts as
    // closed.
    const auto isOpen = [](const QPointer<Screen>& popup) { return popup && popup->IsActive(); };
    return isOpen(sequencedPopup_) || isOpen(displayedPopup_);
}

} // namespace brivane
