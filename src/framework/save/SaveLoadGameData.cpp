/*
 * Turns typed reads and writes of the player's progress into reads and writes of named entries in
 * store_. Feature methods fill a key pattern and pass it to the general getters and setters, so a
 * getter and its setter must fill the same pattern with the same arguments. The password alone
 * takes another path, through credentials_ and the cached password_. Reads through GetEndTimeValue
 * and GetStartTimeValue may also write, since they replace a date that lies too far ahead. Changes
 * to store_ reach the disk together through Commit.
 */
#include "framework/save/SaveLoadGameData.h"

#include "framework/save/CacheDataUtils.h"
#include "platform/credentials/ICredentialStore.h"
#include "platform/storage/KeyValueStore.h"

#include <algorithm>

namespace brivane {

namespace {

using namespace SavedKeys;

// Built the same way as the name in Key(SaveKey), so that comparing names is enough to recognise
// the password in GetStringValue and SetStringValue.
const QString kPasswordKey = QString::fromStdString(EnumName(SaveKey::USER_PASSWORD));

/// Far more than a player can reach; keeps a damaged count from exhausting memory.
constexpr int kMostFailedOrders = 10000;

// "Gold Rush" becomes "GOLD_RUSH". Names that differ only in case, or in a space against an
// underscore, therefore share one entry. QString's toUpper does not follow the system locale, so a
// key stays the same when the player changes language.
QString Stem(const QString& name) {
    return name.toUpper().replace(' ', '_');
}

// Shared by the getter and the setter of the started flag, so that both reach the same entry.
Name EventStartedKey(const QString& eventName) {
    return Filled(kEventStarted, Stem(eventName));
}

} // namespace

SaveLoadGameData::Key::Key(SaveKey key) : name(QString::fromStdString(EnumName(key))) {}

// All three arguments are kept as references and must outlive this object. A password found in the
// plain store replaces the one in credentials_. If that write fails the plain copy stays, and the
// next construction tries again.
SaveLoadGameData::SaveLoadGameData(KeyValueStore& store, ICredentialStore& credentials,
                                   const WallClock& clock)
    : store_(store), credentials_(credentials), clock_(clock) {
    // Earlier installations kept the password in the plain store.
    if (store_.HasKey(kPasswordKey))
        SetStringValue(SaveKey::USER_PASSWORD, store_.GetString(kPasswordKey));
}

bool SaveLoadGameData::HasValue(const Key& key) const {
    return store_.HasKey(key.name);
}

void SaveLoadGameData::DeleteValue(const Key& key) {
    store_.DeleteKey(key.name);
}

int SaveLoadGameData::GetIntValue(const Key& key, int defaultVal) const {
    return store_.GetInt(key.name, defaultVal);
}

void SaveLoadGameData::SetIntValue(const Key& key, int value) {
    store_.SetInt(key.name, value);
}

bool SaveLoadGameData::GetBoolValue(const Key& key, bool defaultVal) const {
    return store_.GetFlag(key.name, defaultVal);
}

void SaveLoadGameData::SetBoolValue(const Key& key, bool value) {
    store_.SetFlag(key.name, value);
}

QString SaveLoadGameData::GetStringValue(const Key& key, const QString& defaultVal) const {
    if (key.name != kPasswordKey)
        return store_.GetString(key.name, defaultVal);
    // The outer optional tells whether credentials_ was asked, the inner one whether it had a
    // password. A missing password is thus remembered too, and the keyring is not asked again on
    // the next read.
    if (!password_)
        password_ = credentials_.Read(kPasswordKey);
    // The default is applied on each read and never cached, so two callers with different defaults
    // each get their own.
    return password_->value_or(defaultVal);
}

void SaveLoadGameData::SetStringValue(const Key& key, const QString& value) {
    if (key.name != kPasswordKey)
        return store_.SetString(key.name, value);
    // Cached before the write, so that this session reads the new password back even when
    // credentials_ refuses it.
    password_.emplace(value);
    // The plain copy goes only after the write has succeeded. Deleted first, it would be lost
    // together with a failed write.
    if (credentials_.Write(kPasswordKey, value))
        store_.DeleteKey(kPasswordKey);
    else
        qCritical("The account password could not be stored.");
}

DateTime SaveLoadGameData::GetDateValue(const Key& key) const {
    // Tests for null, not for empty: a null default comes back only when there is no text to read,
    // whereas an empty text that is not null still goes to GetDate.
    const bool isText = !store_.GetString(key.name, {}).isNull();
    return isText ? CacheDataUtils::GetDate(store_, clock_, key.name) : kMinDate;
}

void SaveLoadGameData::SetDateValue(const Key& key, DateTime value) {
    CacheDataUtils::SaveDate(store_, key.name, value);
}

DateTime SaveLoadGameData::GetEndTimeValue(const Key& key, const LatestEnd& latestAt) {
    // Read as now, an unreadable end would move with the clock, and the cool-down after it would never pass.
    const DateTime end = CacheDataUtils::TryGetDate(store_, key.name).value_or(kMinDate);
    // The grace goes on the clock, not on the end: a week set on a Monday is sane on the Sunday before.
    const DateTime now = clock_.Now();
    // With a period of three days and now on day 10, the limit is day 14. An end on day 13 or 14
    // is returned as it is, and one on day 20 is saved and returned as day 13. An absent or
    // unreadable end is kMinDate here, so it passes this test and nothing is written.
    if (end <= latestAt(now + kClockGrace))
        return end;
    // Saved, so that the end stays put as the clock goes on.
    const DateTime latest = latestAt(now);
    SetDateValue(key, latest);
    return latest;
}

// Uses the common limit, one day past now. A start 20 hours ahead is kept, one 30 hours ahead is
// replaced.
DateTime SaveLoadGameData::GetStartTimeValue(const Key& key, DateTime instead) {
    return GetStartTimeValue(key, instead, clock_.Now() + kClockGrace);
}

DateTime SaveLoadGameData::GetStartTimeValue(const Key& key, DateTime instead, DateTime latest) {
    // Checked first because TryGetDate gives no date for an unreadable entry, which must be
    // replaced, while an absent one must stay absent and read as kMinDate.
    if (!store_.HasKey(key.name))
        return kMinDate;
    const auto start = CacheDataUtils::TryGetDate(store_, key.name);
    // A start exactly at latest still counts as good. There is no lower limit, so a start long
    // past is returned unchanged.
    if (start && *start <= latest)
        return *start;
    SetDateValue(key, instead);
    return instead;
}

// Covers store_ alone. A password was already handed to credentials_ when it was set.
std::optional<QString> SaveLoadGameData::Commit() {
    return store_.Commit();
}

const QString& SaveLoadGameData::DamagedFilePath() const {
    return store_.DamagedFilePath();
}

// A negative archetypeId stands for no archetype and fills in an empty text. Zero is a real id and
// fills in "0", so -1 and 0 must not be swapped.
Name SaveLoadGameData::GetResourceSaveKey(ResourceType type, int archetypeId) {
    return Filled(kResource, type, archetypeId >= 0 ? QString::number(archetypeId) : QString());
}

int SaveLoadGameData::GetResourceDataValue(ResourceType type, int archetypeId) const {
    return GetIntValue(GetResourceSaveKey(type, archetypeId));
}

void SaveLoadGameData::SetResourceDataValue(int setValue, ResourceType type, int archetypeId) {
    SetIntValue(GetResourceSaveKey(type, archetypeId), setValue);
}

// The whole resource key is filled into the second pattern, so a change to GetResourceSaveKey also
// moves the end times, and saved ones would no longer be found.
Name SaveLoadGameData::GetResourceInfiniteEndTimeSaveKey(ResourceType type, int archetypeId) {
    return Filled(kResourceInfiniteEndTime, GetResourceSaveKey(type, archetypeId).Text());
}

DateTime SaveLoadGameData::GetResourceInfiEndtime(ResourceType type, int archetypeId) const {
    return GetDateValue(GetResourceInfiniteEndTimeSaveKey(type, archetypeId));
}

void SaveLoadGameData::SetResourceInfiEndtime(DateTime setValue, ResourceType type, int archetypeId) {
    SetDateValue(GetResourceInfiniteEndTimeSaveKey(type, archetypeId), setValue);
}

Name SaveLoadGameData::GetLimitedBundleEndTimeSaveKey(const QString& bundleName) {
    return Filled(kLimitedBundleEndTime, Stem(bundleName));
}

// Unlike GetEventEndTime, this reads the date without holding it to a limit, and so never writes.
DateTime SaveLoadGameData::GetLimitedBundleEndTime(const QString& bundleName) const {
    return GetDateValue(GetLimitedBundleEndTimeSaveKey(bundleName));
}

void SaveLoadGameData::SetLimitedBundleEndTime(DateTime setValue, const QString& bundleName) {
    SetDateValue(GetLimitedBundleEndTimeSaveKey(bundleName), setValue);
}

Name SaveLoadGameData::GetLimitedBundleBuyCountSaveKey(const QString& bundleName) {
    return Filled(kLimitedBundleBuyCount, Stem(bundleName));
}

int SaveLoadGameData::GetLimitedBundleBuyCount(const QString& bundleName) const {
    return GetIntValue(GetLimitedBundleBuyCountSaveKey(bundleName));
}

void SaveLoadGameData::SetLimitedBundleBuyCount(int setValue, const QString& bundleName) {
    SetIntValue(GetLimitedBundleBuyCountSaveKey(bundleName), setValue);
}

Name SaveLoadGameData::GetEventEndTimeSaveKey(const QString& eventName) {
    return Filled(kEventEndTime, Stem(eventName));
}

// Not const, since an end too far ahead is saved anew. If duration shrinks from seven days to
// three, an end saved as day 17 and read on day 10 becomes day 13.
DateTime SaveLoadGameData::GetEventEndTime(const QString& eventName, TimeSpan duration) {
    return GetEndTimeValue(GetEventEndTimeSaveKey(eventName),
                           [duration](DateTime at) { return at + duration; });
}

void SaveLoadGameData::SetEventEndTime(DateTime setValue, const QString& eventName) {
    SetDateValue(GetEventEndTimeSaveKey(eventName), setValue);
}

bool SaveLoadGameData::GetIsPlayerStartEvent(const QString& eventName) const {
    return GetBoolValue(EventStartedKey(eventName));
}

void SaveLoadGameData::SetIsPlayerStartEvent(bool value, const QString& eventName) {
    SetBoolValue(EventStartedKey(eventName), value);
}

// Each index has its own flag, and one never set reads as false, that is, unclaimed. Indexes are
// not checked against a range here.
bool SaveLoadGameData::GetBPFreeRewardStatus(int rewardIndex) const {
    return GetBoolValue(Filled(kSeasonPassFreeReward, rewardIndex));
}

void SaveLoadGameData::SetBPFreeRewardStatus(int rewardIndex, bool claimed) {
    SetBoolValue(Filled(kSeasonPassFreeReward, rewardIndex), claimed);
}

bool SaveLoadGameData::GetBPPremiumRewardStatus(int rewardIndex) const {
    return GetBoolValue(Filled(kSeasonPassPremiumReward, rewardIndex));
}

void SaveLoadGameData::SetBPPremiumRewardStatus(int rewardIndex, bool claimed) {
    SetBoolValue(Filled(kSeasonPassPremiumReward, rewardIndex), claimed);
}

bool SaveLoadGameData::GetWinStreakEventRewardStatus(int rewardIndex) const {
    return GetBoolValue(Filled(kWinStreakEventReward, rewardIndex));
}

void SaveLoadGameData::SetWinStreakEventRewardStatus(int rewardIndex, bool claimed) {
    SetBoolValue(Filled(kWinStreakEventReward, rewardIndex), claimed);
}

bool SaveLoadGameData::GetIsWeeklyRewardClaimed(int index) const {
    return GetBoolValue(Filled(kWeeklyRewardClaimed, index));
}

void SaveLoadGameData::SetIsWeeklyRewardClaimed(int index, bool claimed) {
    SetBoolValue(Filled(kWeeklyRewardClaimed, index), claimed);
}

// Gathers one bot from eight entries. For a bot never saved, the numbers are 0, the name is empty
// and the time is kMinDate, which equals a default RaceEventBotData.
RaceEventBotData SaveLoadGameData::GetRaceEventBotData(int botIndex) const {
    return {.level = GetIntValue(Filled(kRaceBotLevel, botIndex)),
            .lastDisplayLevel = GetIntValue(Filled(kRaceBotDisplayLevel, botIndex)),
            .avatarId = GetIntValue(Filled(kRaceBotAvatarId, botIndex)),
            .frameId = GetIntValue(Filled(kRaceBotFrameId, botIndex)),
            .botName = GetStringValue(Filled(kRaceBotName, botIndex)),
            .configId = GetIntValue(Filled(kRaceBotConfigId, botIndex)),
            .rank = GetIntValue(Filled(kRaceBotRank, botIndex)),
            .lastProgressTime = GetDateValue(Filled(kRaceBotLastProgressTime, botIndex))};
}

// Must write the same eight patterns that GetRaceEventBotData reads. A new field needs a line in
// both, or it falls back to its default after a restart.
void SaveLoadGameData::SetRaceEventBotData(int botIndex, const RaceEventBotData& botData) {
    SetIntValue(Filled(kRaceBotLevel, botIndex), botData.level);
    SetIntValue(Filled(kRaceBotDisplayLevel, botIndex), botData.lastDisplayLevel);
    SetIntValue(Filled(kRaceBotAvatarId, botIndex), botData.avatarId);
    SetIntValue(Filled(kRaceBotFrameId, botIndex), botData.frameId);
    SetStringValue(Filled(kRaceBotName, botIndex), botData.botName);
    SetIntValue(Filled(kRaceBotConfigId, botIndex), botData.configId);
    SetIntValue(Filled(kRaceBotRank, botIndex), botData.rank);
    SetDateValue(Filled(kRaceBotLastProgressTime, botIndex), botData.lastProgressTime);
}

WeeklyTaskData SaveLoadGameData::GetTaskData(int taskId) const {
    return {.currentProgress = GetIntValue(Filled(kWeeklyTaskProgress, taskId)),
            .lastDisplayProgress = GetIntValue(Filled(kWeeklyTaskDisplayProgress, taskId)),
            .rewardReceived = GetBoolValue(Filled(kWeeklyTaskCompleted, taskId))};
}

void SaveLoadGameData::SetTaskData(int taskId, const WeeklyTaskData& taskData) {
    SetIntValue(Filled(kWeeklyTaskProgress, taskId), taskData.currentProgress);
    SetIntValue(Filled(kWeeklyTaskDisplayProgress, taskId), taskData.lastDisplayProgress);
    SetBoolValue(Filled(kWeeklyTaskCompleted, taskId), taskData.rewardReceived);
}

// The caller has to pass the slot count that the orders were saved with: a larger one pads each
// order with 0, a smaller one cuts it short.
PotionFailData SaveLoadGameData::GetPotionFailData(int colorCount) const {
    PotionFailData data;
    // A saved 50000 is read as 10000 orders. A negative count needs no check, as the loop then
    // does not run and the result is empty.
    const int count = std::min(GetIntValue(SaveKey::POTION_CRAFT_EVENT_FAIL_COUNT), kMostFailedOrders);
    for (int order = 0; order < count; ++order)
        data.failedOrders.push_back(
            GetSlots([order](int slot) { return Filled(kPotionFailedOrder, order, slot); }, colorCount, 0));
    return data;
}

void SaveLoadGameData::SetPotionFailData(const PotionFailData& data) {
    const int count = static_cast<int>(data.failedOrders.size());
    for (int order = 0; order < count; ++order)
        SetSlots([order](int slot) { return Filled(kPotionFailedOrder, order, slot); },
                 data.failedOrders[order]);
    // The count decides what is read back. After going from three orders to one, the entries of
    // orders 1 and 2 stay in the store but are passed over.
    SetIntValue(SaveKey::POTION_CRAFT_EVENT_FAIL_COUNT, count);
}

// A slot never saved reads as -1, which keeps it apart from a saved 0. Failed orders use 0 for the
// same case.
std::vector<int> SaveLoadGameData::GetCurrentPotionOrder(int colorCount) const {
    return GetSlots([](int slot) { return Filled(kPotionCurrentOrder, slot); }, colorCount, -1);
}

void SaveLoadGameData::SetCurrentPotionOrder(const std::vector<int>& order) {
    SetSlots([](int slot) { return Filled(kPotionCurrentOrder, slot); }, order);
}

std::vector<int> SaveLoadGameData::GetCorrectPotionOrder(int colorCount) const {
    return GetSlots([](int slot) { return Filled(kPotionCorrectOrder, slot); }, colorCount, -1);
}

void SaveLoadGameData::SetCorrectPotionOrder(const std::vector<int>& order) {
    SetSlots([](int slot) { return Filled(kPotionCorrectOrder, slot); }, order);
}

// The result has exactly count values, in slot order, with defaultVal for slots that have no
// entry. A count of zero or less gives an empty vector.
std::vector<int> SaveLoadGameData::GetSlots(const SlotKey& keyOf, int count, int defaultVal) const {
    std::vector<int> values;
    for (int slot = 0; slot < count; ++slot)
        values.push_back(GetIntValue(keyOf(slot), defaultVal));
    return values;
}

// Writes only the slots that values has. Saving two values over three leaves slot 2 as it was, so
// the length must match the count used for reading.
void SaveLoadGameData::SetSlots(const SlotKey& keyOf, const std::vector<int>& values) {
    for (int slot = 0; slot < static_cast<int>(values.size()); ++slot)
        SetIntValue(keyOf(slot), values[slot]);
}

} // namespace brivane
