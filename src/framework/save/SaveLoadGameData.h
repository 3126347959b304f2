#pragma once

#include "framework/config/ResourceType.h"
#include "framework/save/SaveKey.h"
#include "framework/save/SavedRecords.h"

#include <functional>
#include <optional>

namespace brivane {

class ICredentialStore;
class KeyValueStore;

/// The player's progress, the one way for features into the store: by `SaveKey`, and under the keys that
/// features fill in from the patterns of `SavedKeys`.
class SaveLoadGameData {
public:
    /// A key of the list in `SaveKey.h`, and no other text.
    struct Key {
        Key(SaveKey key);
        Key(const SavedKeys::Pattern<0>& key) : Key(SavedKeys::Filled(key)) {}
        Key(const SavedKeys::Name& key) : name(key.Text()) {}

        QString name;
    };

    SaveLoadGameData(KeyValueStore& store, ICredentialStore& credentials, const WallClock& clock);

    bool HasValue(const Key& key) const;
    void DeleteValue(const Key& key);
    int GetIntValue(const Key& key, int defaultVal = 0) const;
    void SetIntValue(const Key& key, int value);
    bool GetBoolValue(const Key& key, bool defaultVal = false) const;
    void SetBoolValue(const Key& key, bool value);
    /// `USER_PASSWORD` goes to protected storage instead of the store.
    QString GetStringValue(const Key& key, const QString& defaultVal = {}) const;
    void SetStringValue(const Key& key, const QString& value);
    /// `kMinDate` when absent, and now when unreadable.
    DateTime GetDateValue(const Key& key) const;
    void SetDateValue(const Key& key, DateTime value);

    /// How far travel and daylight saving may move the local clock past what a saved date allows.
    static constexpr TimeSpan kClockGrace = std::chrono::days{1};
    /// The furthest end that a feature would set, were it to begin a period at the given time.
    using LatestEnd = std::function<DateTime(DateTime at)>;
    /// The end of a period. `kMinDate` when absent or unreadable, so that the feature starts afresh instead
    /// of staying shut. One further ahead than the feature would set it by a clock the grace ahead of the
    /// calendar, which never runs back (damage, or a clock that was ahead by mistake), is saved as the latest
    /// end the feature would set now: the feature runs on, with what the player bought or earned in it, and
    /// ends in its own time.
    DateTime GetEndTimeValue(const Key& key, const LatestEnd& latestAt);
    /// When a refill or a wait began; `kMinDate` when absent. One that is unreadable, or ahead by more than
    /// the grace, is replaced at once by `instead`, so that the feature counts from a real date across
    /// restarts.
    DateTime GetStartTimeValue(const Key& key, DateTime instead);
    /// As above, for a stamp that may lie as far ahead as `latest`.
    DateTime GetStartTimeValue(const Key& key, DateTime instead, DateTime latest);

    /// Puts every change since the last on disk together. Returns why it failed, if it did.
    [[nodiscard]] std::optional<QString> Commit();
    /// Where a damaged save was moved to at the start; empty when all was well.
    const QString& DamagedFilePath() const;

    static SavedKeys::Name GetResourceSaveKey(ResourceType type, int archetypeId);
    int GetResourceDataValue(ResourceType type, int archetypeId) const;
    void SetResourceDataValue(int setValue, ResourceType type, int archetypeId);
    static SavedKeys::Name GetResourceInfiniteEndTimeSaveKey(ResourceType type, int archetypeId);
    DateTime GetResourceInfiEndtime(ResourceType type, int archetypeId) const;
    void SetResourceInfiEndtime(DateTime setValue, ResourceType type, int archetypeId);

    static SavedKeys::Name GetLimitedBundleEndTimeSaveKey(const QString& bundleName);
    DateTime GetLimitedBundleEndTime(const QString& bundleName) const;
    void SetLimitedBundleEndTime(DateTime setValue, const QString& bundleName);
    static SavedKeys::Name GetLimitedBundleBuyCountSaveKey(const QString& bundleName);
    int GetLimitedBundleBuyCount(const QString& bundleName) const;
    void SetLimitedBundleBuyCount(int setValue, const QString& bundleName);

    static SavedKeys::Name GetEventEndTimeSaveKey(const QString& eventName);
    /// As `GetEndTimeValue`, for an event that runs `duration` from its opening.
    DateTime GetEventEndTime(const QString& eventName, TimeSpan duration);
    void SetEventEndTime(DateTime setValue, const QString& eventName);
    bool GetIsPlayerStartEvent(const QString& eventName) const;
    void SetIsPlayerStartEvent(bool value, const QString& eventName);

    bool GetBPFreeRewardStatus(int rewardIndex) const;
    void SetBPFreeRewardStatus(int rewardIndex, bool claimed);
    bool GetBPPremiumRewardStatus(int rewardIndex) const;
    void SetBPPremiumRewardStatus(int rewardIndex, bool claimed);
    bool GetWinStreakEventRewardStatus(int rewardIndex) const;
    void SetWinStreakEventRewardStatus(int rewardIndex, bool claimed);
    bool GetIsWeeklyRewardClaimed(int index) const;
    void SetIsWeeklyRewardClaimed(int index, bool claimed);

    RaceEventBotData GetRaceEventBotData(int botIndex) const;
    void SetRaceEventBotData(int botIndex, const RaceEventBotData& botData);
    WeeklyTaskData GetTaskData(int taskId) const;
    void SetTaskData(int taskId, const WeeklyTaskData& taskData);

    // `colorCount` is the number of slots in the current potion stage.
    PotionFailData GetPotionFailData(int colorCount) const;
    void SetPotionFailData(const PotionFailData& data);
    std::vector<int> GetCurrentPotionOrder(int colorCount) const;
    void SetCurrentPotionOrder(const std::vector<int>& order);
    std::vector<int> GetCorrectPotionOrder(int colorCount) const;
    void SetCorrectPotionOrder(const std::vector<int>& order);

private:
    using SlotKey = std::function<SavedKeys::Name(int slot)>;
    std::vector<int> GetSlots(const SlotKey& keyOf, int count, int defaultVal) const;
    void SetSlots(const SlotKey& keyOf, const std::vector<int>& values);

    KeyValueStore& store_;
    ICredentialStore& credentials_;
    const WallClock& clock_;
    /// Kept because a keyring is slow to ask, and may prompt.
    mutable std::optional<std::optional<QString>> password_;
};

} // namespace brivane
