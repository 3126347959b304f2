/*
 * Reads and writes the player's flags, counters and settings straight through the save store, and
 * keeps no copy, so a getter sees what was last stored. Flags that exist once per id, tier or type
 * get their key from `Filled`, which puts those values into a key pattern. Most setters store what
 * they are given; the win streak and the two ingredient counters work out the new value from the
 * stored one.
 */
#include "framework/user/PlayerDataManager.h"

#include "engine/Saturate.h"
#include "framework/config/GameGlobalConfig.h"
#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"

namespace brivane {

using namespace SavedKeys;

int PlayerDataManager::GetWinStreak() const {
    return save_.GetIntValue(kWinStreak);
}

void PlayerDataManager::IncreaseWinstreak(int amount) {
    // Below the unlock level the call does nothing at all, so a reset is skipped as well as a win.
    if (user_.CurrentLevel() < GameGlobalConfig::START_BOOSTER_UNLOCK_LEVEL)
        return;
    // The cap is applied before adding: a streak of 9 becomes 10, and one of 10 is cut to 9 and
    // becomes 10 again. Amounts other than 0 and 1 change nothing.
    if (amount == 1)
        save_.SetIntValue(kWinStreak, std::min(GetWinStreak(), kMaxWinStreak - 1) + 1);
    else if (amount == 0)
        save_.SetIntValue(kWinStreak, 0);
}

bool PlayerDataManager::GetDailyRewardMilestoneOpened(int id, int tier) const {
    // Tier -1 counts as opened without a read, so that a check of the tier before tier 0 passes. A
    // value stored for tier -1 would not show here.
    return tier == -1 || save_.GetBoolValue(Filled(kDailyRewardMilestoneOpened, id, tier));
}

void PlayerDataManager::SetDailyRewardMilestoneOpened(int id, int tier, bool value) {
    save_.SetBoolValue(Filled(kDailyRewardMilestoneOpened, id, tier), value);
}

// Kept apart from the opened flag: neither setter touches the other's key, so a caller that opens
// a milestone updates each flag it wants changed.
bool PlayerDataManager::GetDailyRewardMilestoneCanOpen(int id, int tier) const {
    return save_.GetBoolValue(Filled(kDailyRewardMilestoneCanOpen, id, tier));
}

void PlayerDataManager::SetDailyRewardMilestoneCanOpen(int id, int tier, bool value) {
    save_.SetBoolValue(Filled(kDailyRewardMilestoneCanOpen, id, tier), value);
}

bool PlayerDataManager::GetMusicSetting() const {
    // The default is true, so music is on until the player first turns it off. The sound,
    // vibration and restore settings do the same.
    return save_.GetBoolValue(kMusicSetting, true);
}

void PlayerDataManager::SetMusicSetting(bool value) {
    save_.SetBoolValue(kMusicSetting, value);
}

bool PlayerDataManager::GetSoundSetting() const {
    return save_.GetBoolValue(kSoundSetting, true);
}

void PlayerDataManager::SetSoundSetting(bool value) {
    save_.SetBoolValue(kSoundSetting, value);
}

bool PlayerDataManager::GetVibrationSetting() const {
    return save_.GetBoolValue(kVibrationSetting, true);
}

void PlayerDataManager::SetVibrationSetting(bool value) {
    save_.SetBoolValue(kVibrationSetting, value);
}

bool PlayerDataManager::GetRestorePurchaseSetting() const {
    return save_.GetBoolValue(kRestorePurchaseSetting, true);
}

void PlayerDataManager::SetRestorePurchaseSetting(bool value) {
    save_.SetBoolValue(kRestorePurchaseSetting, value);
}

// Shown and showing are two separate flags for each tutorial. Setting one leaves the other as it
// was, so ending a tutorial takes a call for each.
bool PlayerDataManager::GetShownTutorial(HomeTutorialType type) const {
    return save_.GetBoolValue(Filled(kHomeTutorialShown, type));
}

void PlayerDataManager::SetTutorial(HomeTutorialType type, bool value) {
    save_.SetBoolValue(Filled(kHomeTutorialShown, type), value);
}

bool PlayerDataManager::IsShowingTutorial(HomeTutorialType type) const {
    return save_.GetBoolValue(Filled(kHomeTutorialShowing, type));
}

void PlayerDataManager::SetShowingTutorial(HomeTutorialType type, bool value) {
    save_.SetBoolValue(Filled(kHomeTutorialShowing, type), value);
}

// Element 0 has no exception here, unlike in the building flag below: its completion is read from
// the save.
bool PlayerDataManager::BFGetStatusCompleteElement(int entityId, int elementId) const {
    return save_.GetBoolValue(Filled(kBuildingElementComplete, entityId, elementId));
}

void PlayerDataManager::BFSetStatusCompleteElement(int entityId, int elementId, bool value) {
    save_.SetBoolValue(Filled(kBuildingElementComplete, entityId, elementId), value);
}

bool PlayerDataManager::BFGetStatusBuildingElement(int entityId, int elementId) const {
    // Element 0 counts as building for each entity without a read, so storing false for it has no
    // effect on this answer.
    return elementId == 0 || save_.GetBoolValue(Filled(kBuildingElementBuilding, entityId, elementId));
}

void PlayerDataManager::BFSetStatusBuildingElement(int entityId, int elementId, bool value) {
    save_.SetBoolValue(Filled(kBuildingElementBuilding, entityId, elementId), value);
}

// An entity's flags have keys of their own and are not worked out from its elements. Completing
// the last element doesn't complete the entity; the caller has to set that too.
bool PlayerDataManager::BuildingFeatureGetStatusBuildingEntity(int entityId) const {
    return save_.GetBoolValue(Filled(kBuildingEntityBuilding, entityId));
}

void PlayerDataManager::BuildingFeatureSetStatusBuildingEntity(int entityId, bool value) {
    save_.SetBoolValue(Filled(kBuildingEntityBuilding, entityId), value);
}

bool PlayerDataManager::BuildingFeatureGetStatusCompleteEntity(int entityId) const {
    return save_.GetBoolValue(Filled(kBuildingEntityComplete, entityId));
}

void PlayerDataManager::BuildingFeatureSetStatusCompleteEntity(int entityId, bool value) {
    save_.SetBoolValue(Filled(kBuildingEntityComplete, entityId), value);
}

// Tells only whether the rewards were marked as received. Completing an entity doesn't set it, so
// the two can differ in between.
bool PlayerDataManager::BuildingFeatureGetStatusReceiveRewards(int entityId) const {
    return save_.GetBoolValue(Filled(kBuildingEntityRewarded, entityId));
}

void PlayerDataManager::BuildingFeatureSetStatusReceiveRewards(int entityId, bool value) {
    save_.SetBoolValue(Filled(kBuildingEntityRewarded, entityId), value);
}

// Takes the gift's own id, under a different key pattern from the entity rewards.
bool PlayerDataManager::BuildingFeatureGetStatusReceiveBonusGift(int id) const {
    return save_.GetBoolValue(Filled(kBuildingBonusGift, id));
}

void PlayerDataManager::BuildingFeatureSetStatusReceiveBonusGift(int id, bool value) {
    save_.SetBoolValue(Filled(kBuildingBonusGift, id), value);
}

bool PlayerDataManager::BFGetStatusAvatar(ResourceType type) const {
    return save_.GetBoolValue(Filled(kBuildingAvatar, type));
}

void PlayerDataManager::BFSetStatusAvatar(ResourceType type, bool value) {
    save_.SetBoolValue(Filled(kBuildingAvatar, type), value);
}

// One flag for each resource type, while the start boosters below share a single flag for all of
// them.
bool PlayerDataManager::GetStatusReceiveBoosterIngame(ResourceType type) const {
    return save_.GetBoolValue(Filled(kBoosterReceivedInGame, type));
}

void PlayerDataManager::SetStatusReceiveBoosterIngame(ResourceType type, bool value) {
    save_.SetBoolValue(Filled(kBoosterReceivedInGame, type), value);
}

bool PlayerDataManager::GetStatusReceiveBoosterStartgame() const {
    return save_.GetBoolValue(kBoosterReceivedAtStart);
}

void PlayerDataManager::SetStatusReceiveBoosterStartgame(bool value) {
    save_.SetBoolValue(kBoosterReceivedAtStart, value);
}

bool PlayerDataManager::GetStatusShowRatePopup() const {
    return save_.GetBoolValue(kRatePopupShown);
}

void PlayerDataManager::SetStatusShowRatePopup(bool value) {
    save_.SetBoolValue(kRatePopupShown, value);
}

bool PlayerDataManager::GetStatusFirstOpenPopupProfile() const {
    return save_.GetBoolValue(kProfileOpened);
}

void PlayerDataManager::SetStatusFirstOpenPopupProfile() {
    // Goes one way: this class offers no call that sets it back to false.
    save_.SetBoolValue(kProfileOpened, true);
}

int PlayerDataManager::BFGetCollectedIngredients() const {
    return save_.GetIntValue(kBuildingIngredients);
}

void PlayerDataManager::BFSetCollectedIngredients(int value) {
    // The value is a change and not a new balance: with 30 stored, 20 gives 50 and -10 gives 20.
    // The sum stops at the limit of an int instead of wrapping round. A spend is not compared with
    // the balance here, so that check belongs to the caller.
    save_.SetIntValue(kBuildingIngredients, SaturatingAdd(BFGetCollectedIngredients(), value));
}

int PlayerDataManager::BFGetAmountOfIngredientSpentOnAnElement() const {
    return save_.GetIntValue(kBuildingIngredientsSpent);
}

void PlayerDataManager::BFSetAmountOfIngredientSpentOnAnElement(bool increase, int numberOfIncrease) {
    // With 4 stored, an increase of 3 gives 7. Without `increase` the number is ignored and 0 is
    // stored. The key holds no element id, so there is one running total, to be reset before it
    // counts for another element.
    save_.SetIntValue(kBuildingIngredientsSpent,
                      increase ? SaturatingAdd(BFGetAmountOfIngredientSpentOnAnElement(), numberOfIncrease)
                               : 0);
}

int PlayerDataManager::PlaygameWithBoostersGetNumberOfAdViews() const {
    return save_.GetIntValue(kBoosterAdViews);
}

void PlayerDataManager::PlaygameWithBoostersSetNumberOfAdViews(int value) {
    // Replaces the count, unlike the ingredient setters, which add to theirs.
    save_.SetIntValue(kBoosterAdViews, value);
}

QString PlayerDataManager::PlaygameWithBoostersGetDate() const {
    return save_.GetStringValue(kBoosterAdViewDate);
}

void PlayerDataManager::PlaygameWithBoostersSetDate(const QString& value) {
    // Stored as the text given, with no check of its format. A new date doesn't reset the view
    // count, so a caller that starts a new day sets both.
    save_.SetStringValue(kBoosterAdViewDate, value);
}

} // namespace brivane
