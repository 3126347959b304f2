/*
 * Gives typed access to the player's saved progress and settings, each kept under its own key in
 * the store. The methods hold no state of their own, so every getter reads the store afresh and
 * every setter writes to it. Most are plain reads and writes of a flag; the win streak, the
 * ingredient counters and a few special ids carry rules of their own. Related flags are not kept
 * in step here: that is up to the caller.
 */
#include "framework/save/PlayerDataManager.h"

#include "engine/Saturate.h"
#include "framework/config/GameGlobalConfig.h"
#include "framework/save/SaveKey.h"
#include "framework/user/UserController.h"
#include "platform/storage/KeyValueStore.h"

namespace brivane {

using namespace SavedKeys;

int PlayerDataManager::GetWinStreak() const {
    return store_.GetInt(kWinStreak);
}

void PlayerDataManager::IncreaseWinstreak(int amount) {
    // Below the unlock level the streak neither grows nor resets.
    if (user_.CurrentLevel() < GameGlobalConfig::START_BOOSTER_UNLOCK_LEVEL)
        return;
    // An amount of 1 adds a win and 0 ends the streak; any other amount is ignored. The cap is
    // applied before the addition, so a streak already at `kMaxWinStreak` stays there.
    if (amount == 1)
        store_.SetInt(kWinStreak, std::min(GetWinStreak(), kMaxWinStreak - 1) + 1);
    else if (amount == 0)
        store_.SetInt(kWinStreak, 0);
}

bool PlayerDataManager::GetDailyRewardMilestoneOpened(int id, int tier) const {
    // Tier -1 counts as opened without a look at the store, so asking after the tier before tier 0
    // gives true.
    return tier == -1 || store_.GetFlag(Filled(kDailyRewardMilestoneOpened, id, tier));
}

void PlayerDataManager::SetDailyRewardMilestoneOpened(int id, int tier, bool value) {
    // Id 3 and tier 1 are saved under "DailyRewardMilestone-3-1_Opened". Since the getter answers
    // for tier -1 by itself, a value written for that tier is not read back.
    store_.SetFlag(Filled(kDailyRewardMilestoneOpened, id, tier), value);
}

bool PlayerDataManager::GetDailyRewardMilestoneCanOpen(int id, int tier) const {
    // Kept apart from the opened flag, and without a special case for tier -1.
    return store_.GetFlag(Filled(kDailyRewardMilestoneCanOpen, id, tier));
}

void PlayerDataManager::SetDailyRewardMilestoneCanOpen(int id, int tier, bool value) {
    store_.SetFlag(Filled(kDailyRewardMilestoneCanOpen, id, tier), value);
}

bool PlayerDataManager::GetMusicSetting() const {
    // The second argument makes music start switched on in a save that has no such key yet. The
    // sound and vibration settings do the same.
    return store_.GetFlag(kMusicSetting, true);
}

void PlayerDataManager::SetMusicSetting(bool value) {
    store_.SetFlag(kMusicSetting, value);
}

bool PlayerDataManager::GetSoundSetting() const {
    return store_.GetFlag(kSoundSetting, true);
}

void PlayerDataManager::SetSoundSetting(bool value) {
    store_.SetFlag(kSoundSetting, value);
}

bool PlayerDataManager::GetVibrationSetting() const {
    return store_.GetFlag(kVibrationSetting, true);
}

void PlayerDataManager::SetVibrationSetting(bool value) {
    store_.SetFlag(kVibrationSetting, value);
}

bool PlayerDataManager::GetRestorePurchaseSetting() const {
    // This too reads as true until something has been saved.
    return store_.GetFlag(kRestorePurchaseSetting, true);
}

void PlayerDataManager::SetRestorePurchaseSetting(bool value) {
    store_.SetFlag(kRestorePurchaseSetting, value);
}

bool PlayerDataManager::GetShownTutorial(HomeTutorialType type) const {
    // The key holds the enumerator's name, so renaming a tutorial type would lose track of the
    // flag in existing saves.
    return store_.GetFlag(Filled(kHomeTutorialShown, type));
}

void PlayerDataManager::SetTutorial(HomeTutorialType type, bool value) {
    store_.SetFlag(Filled(kHomeTutorialShown, type), value);
}

bool PlayerDataManager::IsShowingTutorial(HomeTutorialType type) const {
    // Showing and shown are separate flags, and setting one leaves the other as it was.
    return store_.GetFlag(Filled(kHomeTutorialShowing, type));
}

void PlayerDataManager::SetShowingTutorial(HomeTutorialType type, bool value) {
    store_.SetFlag(Filled(kHomeTutorialShowing, type), value);
}

bool PlayerDataManager::BFGetStatusCompleteElement(int entityId, int elementId) const {
    // The entity comes first in the key: element 5 of entity 2 is
    // "BuildingFeatureStatusCompleteElement_2_5".
    return store_.GetFlag(Filled(kBuildingElementComplete, entityId, elementId));
}

void PlayerDataManager::BFSetStatusCompleteElement(int entityId, int elementId, bool value) {
    store_.SetFlag(Filled(kBuildingElementComplete, entityId, elementId), value);
}

bool PlayerDataManager::BFGetStatusBuildingElement(int entityId, int elementId) const {
    // Element 0 always reads as true, whatever the store holds.
    return elementId == 0 || store_.GetFlag(Filled(kBuildingElementBuilding, entityId, elementId));
}

void PlayerDataManager::BFSetStatusBuildingElement(int entityId, int elementId, bool value) {
    store_.SetFlag(Filled(kBuildingElementBuilding, entityId, elementId), value);
}

bool PlayerDataManager::BuildingFeatureGetStatusBuildingEntity(int entityId) const {
    return store_.GetFlag(Filled(kBuildingEntityBuilding, entityId));
}

void PlayerDataManager::BuildingFeatureSetStatusBuildingEntity(int entityId, bool value) {
    store_.SetFlag(Filled(kBuildingEntityBuilding, entityId), value);
}

bool PlayerDataManager::BuildingFeatureGetStatusCompleteEntity(int entityId) const {
    // An entity's own flag, not worked out from its elements, so completing the last element does
    // not set it.
    return store_.GetFlag(Filled(kBuildingEntityComplete, entityId));
}

void PlayerDataManager::BuildingFeatureSetStatusCompleteEntity(int entityId, bool value) {
    store_.SetFlag(Filled(kBuildingEntityComplete, entityId), value);
}

bool PlayerDataManager::BuildingFeatureGetStatusReceiveRewards(int entityId) const {
    return store_.GetFlag(Filled(kBuildingEntityRewarded, entityId));
}

void PlayerDataManager::BuildingFeatureSetStatusReceiveRewards(int entityId, bool value) {
    store_.SetFlag(Filled(kBuildingEntityRewarded, entityId), value);
}

bool PlayerDataManager::BuildingFeatureGetStatusReceiveBonusGift(int id) const {
    return store_.GetFlag(Filled(kBuildingBonusGift, id));
}

void PlayerDataManager::BuildingFeatureSetStatusReceiveBonusGift(int id, bool value) {
    store_.SetFlag(Filled(kBuildingBonusGift, id), value);
}

bool PlayerDataManager::BFGetStatusAvatar(ResourceType type) const {
    return store_.GetFlag(Filled(kBuildingAvatar, type));
}

void PlayerDataManager::BFSetStatusAvatar(ResourceType type, bool value) {
    store_.SetFlag(Filled(kBuildingAvatar, type), value);
}

bool PlayerDataManager::GetStatusReceiveBoosterIngame(ResourceType type) const {
    // One flag for each booster kind, unlike the single flag for the start of a game below.
    return store_.GetFlag(Filled(kBoosterReceivedInGame, type));
}

void PlayerDataManager::SetStatusReceiveBoosterIngame(ResourceType type, bool value) {
    store_.SetFlag(Filled(kBoosterReceivedInGame, type), value);
}

bool PlayerDataManager::GetStatusReceiveBoosterStartgame() const {
    return store_.GetFlag(kBoosterReceivedAtStart);
}

void PlayerDataManager::SetStatusReceiveBoosterStartgame(bool value) {
    store_.SetFlag(kBoosterReceivedAtStart, value);
}

bool PlayerDataManager::GetStatusShowRatePopup() const {
    return store_.GetFlag(kRatePopupShown);
}

void PlayerDataManager::SetStatusShowRatePopup(bool value) {
    store_.SetFlag(kRatePopupShown, value);
}

bool PlayerDataManager::GetStatusFirstOpenPopupProfile() const {
    return store_.GetFlag(kProfileOpened);
}

void PlayerDataManager::SetStatusFirstOpenPopupProfile() {
    // Takes no value, as the flag only ever goes from unset to true here.
    store_.SetFlag(kProfileOpened, true);
}

int PlayerDataManager::BFGetCollectedIngredients() const {
    return store_.GetInt(kBuildingIngredients);
}

void PlayerDataManager::BFSetCollectedIngredients(int value) {
    // Adds to the total instead of replacing it: with 10 saved, passing 5 leaves 15 and passing -4
    // leaves 6.
    store_.SetInt(kBuildingIngredients, SaturatingAdd(BFGetCollectedIngredients(), value));
}

int PlayerDataManager::BFGetAmountOfIngredientSpentOnAnElement() const {
    return store_.GetInt(kBuildingIngredientsSpent);
}

void PlayerDataManager::BFSetAmountOfIngredientSpentOnAnElement(bool increase, int numberOfIncrease) {
    // Without `increase` the counter goes back to 0 and the number is ignored. With it, 10 saved
    // and 5 passed give 15.
    store_.SetInt(kBuildingIngredientsSpent,
                  increase ? SaturatingAdd(BFGetAmountOfIngredientSpentOnAnElement(), numberOfIncrease) : 0);
}

int PlayerDataManager::PlaygameWithBoostersGetNumberOfAdViews() const {
    return store_.GetInt(kBoosterAdViews);
}

void PlayerDataManager::PlaygameWithBoostersSetNumberOfAdViews(int value) {
    // Replaces the count, so a caller that wants one more view passes the sum itself.
    store_.SetInt(kBoosterAdViews, value);
}

QString PlayerDataManager::PlaygameWithBoostersGetDate() const {
    return store_.GetString(kBoosterAdViewDate);
}

void PlayerDataManager::PlaygameWithBoostersSetDate(const QString& value) {
    // Saved as given, with no check of its form. A new date does not reset the view count, which
    // has its own setter.
    store_.SetString(kBoosterAdViewDate, value);
}

} // namespace brivane
