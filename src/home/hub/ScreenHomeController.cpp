/*
 * Ties the home screen's buttons, bars and pages to the controllers behind them. UpdateHomeUI
 * refreshes the level text, shop buttons, daily reward and star chest, then looks at whether a
 * no-ads offer is due. That offer works in two steps through the save: reaching a count of
 * interstitials marks it as waiting, and a visit without a lesson ahead queues it.
 */
#include "home/hub/ScreenHomeController.h"

#include "framework/bus/EventManager.h"
#include "framework/requests/HomeRequests.h"
#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/ui/HomeMenu.h"
#include "framework/user/PlayerDataManager.h"
#include "framework/user/UserController.h"
#include "home/building/BuildingFeature.h"
#include "home/cheat/HomeTestController.h"
#include "home/daily/DailyRewardManager.h"
#include "home/profile/ProfileController.h"
#include "home/settings/UISetting.h"
#include "home/starchest/StarChestController.h"
#include "level/flow/GameController.h"
#include "level/tutorial/TutorialManager.h"
#include "social/clan/ClanUI.h"
#include "social/leaderboard/LeaderboardUI.h"
#include "store/ads/AdsController.h"
#include "store/shop/ShopController.h"

namespace brivane {

namespace {

using SavedKeys::kNoAdsMilestone;
using SavedKeys::kNoAdsOfferWaiting;

/// Interstitials between one no-ads offer and the next; the last repeats.
constexpr std::array kMilestonesShowPopupNoads{5, 10, 20};

} // namespace

ScreenHomeController::ScreenHomeController(const ViewServices& view, const Uses& uses)
    : Screen(view, Layer::Scene),
      uses_(uses),
      scroller_(view, uses.bus, uses.home, uses.pages),
      coinBar_(view, uses.bus, uses.resources, uses.shop),
      heartBar_(view, uses.bus, uses.resources, uses.shop) {
    // Playing forward sends the buttons away and playing back returns them; OnClickPlay checks the
    // same flag.
    uses.bus.AddListener<BuildingFeatureMoveHomeButtonsEvent>(
        scope_, [this](const auto& event) { Set(buttonsAway_, event.playForward); });
}

void ScreenHomeController::Show() {
    // A repeated Show leaves an active screen as it is.
    if (!IsActive())
        SetActive(true);
}

void ScreenHomeController::Hide() {
    uses_.building.screen.OnClickBtnClose();
    // Returns to the starting page and hides the leaderboard or clan screen if one was in view.
    scroller_.Reset();
    SetActive(false);
}

void ScreenHomeController::UpdateHomeUI() {
    UpdatePlayButton();
    uses_.pages.shop.UpdateShowButtons();
    uses_.dailyReward.UpdateButton();
    uses_.starChest.CheckUnlockStarChest();
    InspectPopupNoads();
}

void ScreenHomeController::OnClickPlay() {
    // The button is sliding out of the way of building.
    if (buttonsAway_)
        return;
    uses_.home.ShowPopupPlay();
}

void ScreenHomeController::OnClickAvatar() {
    uses_.profile.ShowEditProfilePopup();
}

void ScreenHomeController::OnClickSettings() {
    uses_.settings.Show();
}

// The panel may be null, so the view must offer this button only when `hasTestPanel` is true.
void ScreenHomeController::OnClickTestPanel() {
    uses_.testPanel->Show();
}

bool ScreenHomeController::HasTestPanel() const {
    return uses_.testPanel != nullptr;
}

// The view finds each part by its key here, so a renamed key has to be changed in the view as
// well. The values are plain pointers to objects that must outlive the view.
QVariantMap ScreenHomeController::Parts() {
    const auto part = [](QObject& object) { return QVariant::fromValue(&object); };
    return {{"coinBar", part(coinBar_)},
            {"heartBar", part(heartBar_)},
            {"menu", part(uses_.menu)},
            {"shop", part(uses_.pages.shop.LeftPage())},
            {"leaderboard", part(uses_.pages.leaderboard)},
            {"clan", part(uses_.pages.clan)},
            {"building", part(uses_.building.controller)},
            {"buildButton", part(uses_.building.buildButton)},
            {"buildingScreen", part(uses_.building.screen)},
            {"collection", part(uses_.building.collection)}};
}

void ScreenHomeController::UpdatePlayButton() {
    Set(levelText_, QString("LEVEL %1").arg(uses_.user.CurrentLevel()));
    const DataLevel* level = uses_.game.GetDataLevel();
    // Without level data the level counts as not hard.
    Set(isHardLevel_, level && level->LevelType == LevelType::HARD);
}

void ScreenHomeController::InspectPopupNoads() {
    AdsController& ads = uses_.ads;
    const int milestone = uses_.save.GetIntValue(kNoAdsMilestone, kMilestonesShowPopupNoads.front());
    // Leaves the count, the milestone and a waiting offer untouched while there is nothing to
    // sell.
    if (!uses_.pages.shop.IsNoAdsOrSpecialAdsBundleAvailable())
        return;
    if (ads.InterstitialDisplayed() == milestone) {
        // The count restarts at each milestone, so the steps add up: offers fall due after 5
        // interstitials, then 10 more, then 20 more.
        ads.SetInterstitialDisplayed(0);
        // Finds the first milestone above the current one: 5 leads to 10 and 10 to 20. Nothing is
        // above 20, so the saved value stays and 20 repeats.
        if (const auto next = std::ranges::upper_bound(kMilestonesShowPopupNoads, milestone);
            next != kMilestonesShowPopupNoads.end())
            uses_.save.SetIntValue(kNoAdsMilestone, *next);
        // Kept in the save so that an offer held back by a lesson is still due on a later visit,
        // even after a restart.
        uses_.save.SetBoolValue(kNoAdsOfferWaiting, true);
    }
    // Opened over a gift, the offer would hide the button that the gift and its lesson wait for.
    if (uses_.save.GetBoolValue(kNoAdsOfferWaiting) && !IsLessonAhead()) {
        // Cleared before queuing, so one milestone leads to one popup.
        uses_.save.SetBoolValue(kNoAdsOfferWaiting, false);
        uses_.home.QueuePopup(UITypeEvent::UINoads);
    }
}

// Compares for the exact unlock level, so a gift or lesson left undone stops holding the offer
// back once the player has moved past that level.
bool ScreenHomeController::IsLessonAhead() const {
    const int level = uses_.user.CurrentLevel();
    if (level == GameGlobalConfig::START_BOOSTER_UNLOCK_LEVEL &&
        !uses_.playerData.GetStatusReceiveBoosterStartgame())
        return true;
    // A tool unlocked at this level counts until both its gift is received and its lesson is done;
    // either one missing is enough.
    return std::ranges::any_of(GameGlobalConfig::TOOLS_USED_INGAME, [&](ResourceType tool) {
        return GameGlobalConfig::GetUnlockLevelOfItemType(tool) == level &&
               (!uses_.playerData.GetStatusReceiveBoosterIngame(tool) ||
                !uses_.tutorial.IsDone(ToolLessonOf(tool)));
    });
}

} // namespace brivane
