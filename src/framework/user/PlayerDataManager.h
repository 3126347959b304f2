/*
 * Declares typed access to the player's saved flags, counters and settings, so that callers
 * needn't know the keys. Nothing but two references is held here: one to the save store, which all
 * the values go through, and one to the user, whose level decides whether the win streak counts.
 */
#pragma once

#include "framework/config/ResourceType.h"

namespace brivane {

// Declared only, since references need no full type; the source file includes both.
class SaveLoadGameData;
class UserController;

// The value becomes part of a save key, so a change to how it appears there would cut players off
// from the flags already stored.
enum class HomeTutorialType { INTRODUCE_AREA, INTRODUCE_BUILD_AREA };

/// The player's settings and the home screen's progress, under plain keys of their own.
class PlayerDataManager {
public:
    // The streak stays at this number however many wins follow.
    static constexpr int kMaxWinStreak = 10;

    // Keeps references, so both objects have to outlive this one.
    PlayerDataManager(SaveLoadGameData& save, const UserController& user) : save_(save), user_(user) {}

    int GetWinStreak() const;
    /// 1 adds a win and 0 resets. Nothing counts before the start boosters unlock.
    void IncreaseWinstreak(int amount);

    // True for tier -1, whatever is stored.
    bool GetDailyRewardMilestoneOpened(int id, int tier) const;
    void SetDailyRewardMilestoneOpened(int id, int tier, bool value);
    bool GetDailyRewardMilestoneCanOpen(int id, int tier) const;
    void SetDailyRewardMilestoneCanOpen(int id, int tier, bool value);

    // This and the three settings after it default to true.
    bool GetMusicSetting() const;
    void SetMusicSetting(bool value);
    bool GetSoundSetting() const;
    void SetSoundSetting(bool value);
    bool GetVibrationSetting() const;
    void SetVibrationSetting(bool value);
    bool GetRestorePurchaseSetting() const;
    void SetRestorePurchaseSetting(bool value);

    bool GetShownTutorial(HomeTutorialType type) const;
    void SetTutorial(HomeTutorialType type, bool value);
    bool IsShowingTutorial(HomeTutorialType type) const;
    void SetShowingTutorial(HomeTutorialType type, bool value);

    bool BFGetStatusCompleteElement(int entityId, int elementId) const;
    void BFSetStatusCompleteElement(int entityId, int elementId, bool value);
    // True for element 0, whatever is stored.
    bool BFGetStatusBuildingElement(int entityId, int elementId) const;
    void BFSetStatusBuildingElement(int entityId, int elementId, bool value);
    bool BuildingFeatureGetStatusBuildingEntity(int entityId) const;
    void BuildingFeatureSetStatusBuildingEntity(int entityId, bool value);
    bool BuildingFeatureGetStatusCompleteEntity(int entityId) const;
    void BuildingFeatureSetStatusCompleteEntity(int entityId, bool value);
    bool BuildingFeatureGetStatusReceiveRewards(int entityId) const;
    void BuildingFeatureSetStatusReceiveRewards(int entityId, bool value);
    bool BuildingFeatureGetStatusReceiveBonusGift(int id) const;
    void BuildingFeatureSetStatusReceiveBonusGift(int id, bool value);
    bool BFGetStatusAvatar(ResourceType type) const;
    void BFSetStatusAvatar(ResourceType type, bool value);

    // Asked for each booster type, unlike the start boosters' single flag.
    bool GetStatusReceiveBoosterIngame(ResourceType type) const;
    void SetStatusReceiveBoosterIngame(ResourceType type, bool value);
    bool GetStatusReceiveBoosterStartgame() const;
    void SetStatusReceiveBoosterStartgame(bool value);
    bool GetStatusShowRatePopup() const;
    void SetStatusShowRatePopup(bool value);
    bool GetStatusFirstOpenPopupProfile() const;
    // Takes no value, because the flag can only be set.
    void SetStatusFirstOpenPopupProfile();

    int BFGetCollectedIngredients() const;
    /// Adds to the balance; a negative value spends.
    void BFSetCollectedIngredients(int value);
    // One total, not one for each element.
    int BFGetAmountOfIngredientSpentOnAnElement() const;
    /// Adds when `increase` is set, and otherwise resets to 0.
    void BFSetAmountOfIngredientSpentOnAnElement(bool increase, int numberOfIncrease);

    // The count and the date are stored apart, and neither setter changes the other.
    int PlaygameWithBoostersGetNumberOfAdViews() const;
    void PlaygameWithBoostersSetNumberOfAdViews(int value);
    QString PlaygameWithBoostersGetDate() const;
    void PlaygameWithBoostersSetDate(const QString& value);

private:
    SaveLoadGameData& save_;
    // Const, as only the current level is read from it.
    const UserController& user_;
};

} // namespace brivane
