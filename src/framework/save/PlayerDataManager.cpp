#include "framework/save/PlayerDataManager.h"

#include "engine/Saturate.h"
#include "framework/config/GameGlobalConfig.h"
#include "framework/user/UserController.h"
#include "platform/storage/KeyValueStore.h"

namespace brivane {
namespace {

constexpr auto kWinStreakKey = "Winstreak";
constexpr auto kProfileOpenedKey = "FIRST_OPEN_POPUP_PROFILE";
constexpr auto kIngredientsKey = "BuildingFeatureCollectedIngredients";
constexpr auto kSpentKey = "BuildingFeatureAmountOfIngredientSpentOnAnElement";
constexpr auto kAdViewsKey = "PlaygameWithBoosters_AdViewsToday";
constexpr auto kAdViewDateKey = "PlaygameWithBoosters_LastAdViewDate";

QString Keyed(const QString& stem, int id) {
    return stem + '_' + QString::number(id);
}

template <class Enum>
QString Keyed(const QString& stem, Enum value) {
    return stem + '_' + QString::fromStdString(EnumName(value));
}

QString MilestoneKey(int id, int tier, const char* state) {
    return QString("DailyRewardMilestone-%1-%2_%3").arg(id).arg(tier).arg(state);
}

} // namespace

int PlayerDataManager::GetWinStreak() const {
    return store_.GetInt(kWinStreakKey);
}

void PlayerDataManager::IncreaseWinstreak(int amount) {
    if (user_.CurrentLevel() < GameGlobalConfig::START_BOOSTER_UNLOCK_LEVEL)
        return;
    if (amount == 1)
        store_.SetInt(kWinStreakKey, std::min(GetWinStreak(), kMaxWinStreak - 1) + 1);
    else if (amount == 0)
        store_.SetInt(kWinStreakKey, 0);
}

bool PlayerDataManager::GetDailyRewardMilestoneOpened(int id, int tier) const {
    return tier == -1 || store_.GetFlag(MilestoneKey(id, tier, "Opened"));
}

void PlayerDataManager::SetDailyRewardMilestoneOpened(int id, int tier, bool value) {
    store_.SetFlag(MilestoneKey(id, tier, "Opened"), value);
}

bool PlayerDataManager::GetDailyRewardMilestoneCanOpen(int id, int tier) const {
    return store_.GetFlag(MilestoneKey(id, tier, "CanOpen"));
}

void PlayerDataManager::SetDailyRewardMilestoneCanOpen(int id, int tier, bool value) {
    store_.SetFlag(MilestoneKey(id, tier, "CanOpen"), value);
}

bool PlayerDataManager::GetMusicSetting() const {
    return store_.GetFlag("MusicSetting", true);
}

void PlayerDataManager::SetMusicSetting(bool value) {
    store_.SetFlag("MusicSetting", value);
}

bool PlayerDataManager::GetSoundSetting() const {
    return store_.GetFlag("SoundSetting", true);
}

void PlayerDataManager::SetSoundSetting(bool value) {
    store_.SetFlag("SoundSetting", value);
}

bool PlayerDataManager::GetVibrationSetting() const {
    return store_.GetFlag("VibrationSetting", true);
}

void PlayerDataManager::SetVibrationSetting(bool value) {
    store_.SetFlag("VibrationSetting", value);
}

bool PlayerDataManager::GetRestorePurchaseSetting() const {
    return store_.GetFlag("RestorePurchaseSetting", true);
}

void PlayerDataManager::SetRestorePurchaseSetting(bool value) {
    store_.SetFlag("RestorePurchaseSetting", value);
}

bool PlayerDataManager::GetShownTutorial(HomeTutorialType type) const {
    return store_.GetFlag(Keyed("Tutorial", type));
}

void PlayerDataManager::SetTutorial(HomeTutorialType type, bool value) {
    store_.SetFlag(Keyed("Tutorial", type), value);
}

bool PlayerDataManager::IsShowingTutorial(HomeTutorialType type) const {
    return store_.GetFlag(Keyed("Showing_Tutorial", type));
}

void PlayerDataManager::SetShowingTutorial(HomeTutorialType type, bool value) {
    store_.SetFlag(Keyed("Showing_Tutorial", type), value);
}

bool PlayerDataManager::BFGetStatusCompleteElement(int entityId, int elementId) const {
    return store_.GetFlag(Keyed(Keyed("BuildingFeatureStatusCompleteElement", entityId), elementId));
}

void PlayerDataManager::BFSetStatusCompleteElement(int entityId, int elementId, bool value) {
    store_.SetFlag(Keyed(Keyed("BuildingFeatureStatusCompleteElement", entityId), elementId), value);
}

bool PlayerDataManager::BFGetStatusBuildingElement(int entityId, int elementId) const {
    return elementId == 0 ||
           store_.GetFlag(Keyed(Keyed("BuildingFeatureStatusBuildingElement", entityId), elementId));
}

void PlayerDataManager::BFSetStatusBuildingElement(int entityId, int elementId, bool value) {
    store_.SetFlag(Keyed(Keyed("BuildingFeatureStatusBuildingElement", entityId), elementId), value);
}

bool PlayerDataManager::BuildingFeatureGetStatusBuildingEntity(int entityId) const {
    return store_.GetFlag(Keyed("BuildingFeatureStatusBuildingEntity", entityId));
}

void PlayerDataManager::BuildingFeatureSetStatusBuildingEntity(int entityId, bool value) {
    store_.SetFlag(Keyed("BuildingFeatureStatusBuildingEntity", entityId), value);
}

bool PlayerDataManager::BuildingFeatureGetStatusCompleteEntity(int entityId) const {
    return store_.GetFlag(Keyed("BuildingFeatureStatusCompleteEntity", entityId));
}

void PlayerDataManager::BuildingFeatureSetStatusCompleteEntity(int entityId, bool value) {
    store_.SetFlag(Keyed("BuildingFeatureStatusCompleteEntity", entityId), value);
}

bool PlayerDataManager::BuildingFeatureGetStatusReceiveRewards(int entityId) const {
    return store_.GetFlag(Keyed("BuildingFeatureStatusReceiveRewards", entityId));
}

void PlayerDataManager::BuildingFeatureSetStatusReceiveRewards(int entityId, bool value) {
    store_.SetFlag(Keyed("BuildingFeatureStatusReceiveRewards", entityId), value);
}

bool PlayerDataManager::BuildingFeatureGetStatusReceiveBonusGift(int id) const {
    return store_.GetFlag(Keyed("BuildingFeatureStatusReceiveBonusGift", id));
}

void PlayerDataManager::BuildingFeatureSetStatusReceiveBonusGift(int id, bool value) {
    store_.SetFlag(Keyed("BuildingFeatureStatusReceiveBonusGift", id), value);
}

bool PlayerDataManager::BFGetStatusAvatar(ResourceType type) const {
    return store_.GetFlag(Keyed("BuildingFeatureStatusAvatar", type));
}

void PlayerDataManager::BFSetStatusAvatar(ResourceType type, bool value) {
    store_.SetFlag(Keyed("BuildingFeatureStatusAvatar", type), value);
}

bool PlayerDataManager::GetStatusReceiveBoosterIngame(ResourceType type) const {
    return store_.GetFlag(Keyed("STATUS_RECEIVE_BOOSTER_INGAME", type));
}

void PlayerDataManager::SetStatusReceiveBoosterIngame(ResourceType type, bool value) {
    store_.SetFlag(Keyed("STATUS_RECEIVE_BOOSTER_INGAME", type), value);
}

bool PlayerDataManager::GetStatusReceiveBoosterStartgame() const {
    return store_.GetFlag("STATUS_RECEIVE_BOOSTER_STARTGAME");
}

void PlayerDataManager::SetStatusReceiveBoosterStartgame(bool value) {
    store_.SetFlag("STATUS_RECEIVE_BOOSTER_STARTGAME", value);
}

bool PlayerDataManager::GetStatusShowRatePopup() const {
    return store_.GetFlag("StatusShowRatePopup");
}

void PlayerDataManager::SetStatusShowRatePopup(bool value) {
    store_.SetFlag("StatusShowRatePopup", value);
}

bool PlayerDataManager::GetStatusFirstOpenPopupProfile() const {
    return store_.GetFlag(kProfileOpenedKey);
}

void PlayerDataManager::SetStatusFirstOpenPopupProfile() {
    store_.SetFlag(kProfileOpenedKey, true);
}

int PlayerDataManager::BFGetCollectedIngredients() const {
    return store_.GetInt(kIngredientsKey);
}

void PlayerDataManager::BFSetCollectedIngredients(int value) {
    store_.SetInt(kIngredientsKey, SaturatingAdd(BFGetCollectedIngredients(), value));
}

int PlayerDataManager::BFGetAmountOfIngredientSpentOnAnElement() const {
    return store_.GetInt(kSpentKey);
}

void PlayerDataManager::BFSetAmountOfIngredientSpentOnAnElement(bool increase, int numberOfIncrease) {
    store_.SetInt(kSpentKey,
                  increase ? SaturatingAdd(BFGetAmountOfIngredientSpentOnAnElement(), numberOfIncrease) : 0);
}

int PlayerDataManager::PlaygameWithBoostersGetNumberOfAdViews() const {
    return store_.GetInt(kAdViewsKey);
}

void PlayerDataManager::PlaygameWithBoostersSetNumberOfAdViews(int value) {
    store_.SetInt(kAdViewsKey, value);
}

QString PlayerDataManager::PlaygameWithBoostersGetDate() const {
    return store_.GetString(kAdViewDateKey);
}

void PlayerDataManager::PlaygameWithBoostersSetDate(const QString& value) {
    store_.SetString(kAdViewDateKey, value);
}

} // namespace brivane
