#include "home/hub/ScreenHomeController.h"

#include "framework/bus/EventManager.h"
#include "framework/requests/HomeRequests.h"
#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/ui/HomeMenu.h"
#include "framework/user/PlayerDataManager.h"
#include "framework/user/UserController.h"
#include "home/HomeModule.h"
#include "level/LevelModule.h"
#include "level/flow/GameController.h"
#include "level/tutorial/TutorialManager.h"
#include "social/SocialModule.h"
#include "social/clan/ClanUI.h"
#include "social/leaderboard/LeaderboardUI.h"
#include "store/StoreModule.h"

namespace brivane {

namespace {

using SavedKeys::kNoAdsMilestone;
using SavedKeys::kNoAdsOfferWaiting;

/// Interstitials between one no-ads offer and the next; the last repeats.
constexpr std::array kMilestonesShowPopupNoads{5, 10, 20};

} // namespace

ScreenHomeController::ScreenHomeController(const ViewServices& view, const Uses& uses, HomeModule& module)
    : Screen(view, Layer::Scene),
      uses_(uses),
      module_(module),
      scroller_(view, uses.bus, uses.home, module),
      coinBar_(view, uses.bus, uses.resources, uses.shop),
      heartBar_(view, uses.bus, uses.resources, uses.shop) {
    uses.bus.AddListener<BuildingFeatureMoveHomeButtonsEvent>(
        scope_, [this](const auto& event) { Set(buttonsAway_, event.playForward); });
}

void ScreenHomeController::Show() {
    if (!IsActive())
        SetActive(true);
}

void ScreenHomeController::Hide() {
    module_.building.screen.OnClickBtnClose();
    scroller_.Reset();
    SetActive(false);
}

void ScreenHomeController::UpdateHomeUI() {
    UpdatePlayButton();
    module_.store.shop.UpdateShowButtons();
    module_.dailyReward.UpdateButton();
    module_.starChest.CheckUnlockStarChest();
    InspectPopupNoads();
}

void ScreenHomeController::OnClickPlay() {
    // The button is sliding out of the way of building.
    if (buttonsAway_)
        return;
    uses_.home.ShowPopupPlay();
}

void ScreenHomeController::OnClickAvatar() {
    module_.profile.ShowEditProfilePopup();
}

void ScreenHomeController::OnClickSettings() {
    module_.settings.Show();
}

void ScreenHomeController::OnClickTestPanel() {
    module_.testPanel->Show();
}

bool ScreenHomeController::HasTestPanel() const {
    return module_.testPanel != nullptr;
}

QVariantMap ScreenHomeController::Parts() {
    const auto part = [](QObject& object) { return QVariant::fromValue(&object); };
    return {{"coinBar", part(coinBar_)},
            {"heartBar", part(heartBar_)},
            {"menu", part(uses_.menu)},
            {"shop", part(module_.store.shop.LeftPage())},
            {"leaderboard", part(module_.social.LeaderboardPage())},
            {"clan", part(module_.social.ClanPage())},
            {"building", part(module_.building.controller)},
            {"buildButton", part(module_.building.buildButton)},
            {"buildingScreen", part(module_.building.screen)},
            {"collection", part(module_.building.collection)}};
}

void ScreenHomeController::UpdatePlayButton() {
    Set(levelText_, QString("LEVEL %1").arg(uses_.user.CurrentLevel()));
    const DataLevel* level = module_.level.game->GetDataLevel();
    Set(isHardLevel_, level && level->LevelType == LevelType::HARD);
}

void ScreenHomeController::InspectPopupNoads() {
    AdsController& ads = module_.store.ads;
    const int milestone = uses_.save.GetIntValue(kNoAdsMilestone, kMilestonesShowPopupNoads.front());
    if (!module_.store.shop.IsNoAdsOrSpecialAdsBundleAvailable())
        return;
    if (ads.InterstitialDisplayed() == milestone) {
        ads.SetInterstitialDisplayed(0);
        if (const auto next = std::ranges::upper_bound(kMilestonesShowPopupNoads, milestone);
            next != kMilestonesShowPopupNoads.end())
            uses_.save.SetIntValue(kNoAdsMilestone, *next);
        uses_.save.SetBoolValue(kNoAdsOfferWaiting, true);
    }
    // Opened over a gift, the offer would hide the button that the gift and its lesson wait for.
    if (uses_.save.GetBoolValue(kNoAdsOfferWaiting) && !IsLessonAhead()) {
        uses_.save.SetBoolValue(kNoAdsOfferWaiting, false);
        uses_.home.QueuePopup(UITypeEvent::UINoads);
    }
}

bool ScreenHomeController::IsLessonAhead() const {
    const int level = uses_.user.CurrentLevel();
    if (level == GameGlobalConfig::START_BOOSTER_UNLOCK_LEVEL &&
        !uses_.playerData.GetStatusReceiveBoosterStartgame())
        return true;
    return std::ranges::any_of(GameGlobalConfig::TOOLS_USED_INGAME, [&](ResourceType tool) {
        return GameGlobalConfig::GetUnlockLevelOfItemType(tool) == level &&
               (!uses_.playerData.GetStatusReceiveBoosterIngame(tool) ||
                !module_.level.tutorial->IsDone(ToolLessonOf(tool)));
    });
}

} // namespace brivane
