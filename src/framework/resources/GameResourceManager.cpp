/*
 * Keeps the stock of each resource, and the end of each unlimited period, in the save, and raises
 * OnResourceUpdate after changing either. Gains and losses of stock both go through
 * SetResourceQuantity, which applies the fallback, the floor of 0 and the heart cap. Hearts refill
 * by comparing a saved stamp with the clock, at Start and then each second, so time away counts
 * too. Rewards are sorted into plain amounts and unlimited minutes before they are granted.
 */
#include "framework/resources/GameResourceManager.h"

#include "board/BoardTypes.h"
#include "engine/Saturate.h"
#include "framework/art/ArtProvider.h"
#include "framework/config/ConfigNode.h"
#include "framework/requests/ShopRequests.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/text/StringFormatCls.h"
#include "framework/user/UserController.h"

namespace brivane {

namespace {

using enum ResourceType;

constexpr std::chrono::seconds kHeartPeriod{GameGlobalConfig::RESTORE_HEART_COOLDOWN_IN_SECONDS};

// Time already past shows as 00:00. 3599 seconds give 59:59, and 3600 switch to 1h00m.
QString CountdownText(TimeSpan left) {
    const long long seconds = std::max(left, TimeSpan{}) / std::chrono::seconds{1};
    return seconds < 3600 ? QString::asprintf("%02lld:%02lld", seconds / 60, seconds % 60)
                          : QString::asprintf("%lldh%02lldm", seconds / 3600, seconds / 60 % 60);
}

QString FindIcon(const QString& name) {
    QString path = "Icons/" + name.toLower();
    if (ArtProvider::Exists(path))
        return path;
    qCritical("Cannot load icon %s", qPrintable(path));
    return {};
}

} // namespace

GameResourceManager::GameResourceManager(Scheduler& scheduler, const WallClock& clock, SaveLoadGameData& save,
                                         const UserController& user, ShopRequests& shop)
    : clock_(clock),
      save_(save),
      user_(user),
      shop_(shop),
      priceGameplayData_(PriceGameplayData::FromConfig(ConfigNode::Load("config/prices.json"))),
      toolAndBoosterConfigs_(
          ConfigNode::Load("config/tools_and_boosters.json").List(ToolBoosterConfigSO::FromConfig)),
      scope_(scheduler) {}

void GameResourceManager::Start() {
    // An unreadable stamp restarts the period now, and is saved so that time away counts from then.
    lastHeartRestoreTs_ = save_.GetStartTimeValue(SaveKey::LAST_HEART_RESTORE_TIME, clock_.Now());
    // Adding the maximum fills the hearts whatever the stock was, since the cap in
    // SetResourceQuantity cuts off the rest.
    if (lastHeartRestoreTs_ == kMinDate) {
        SetResourceQuantity(maxHeart_, HEART);
        SetLastHeartRestore(clock_.Now());
    }
    CheckUpdateHeart();
    scope_.Every(
        1, [this] { CheckUpdateHeart(); }, Clock::Real);
}

// A negative saved value reads as 0, so a later gain counts up from 0.
int GameResourceManager::GetResourceQuantity(ResourceType type, int archetypeId) const {
    return std::max(save_.GetResourceDataValue(type, archetypeId), 0);
}

// The fallback applies to gains only and must come first, because it can change the type whose
// stock is read and written below.
void GameResourceManager::SetResourceQuantity(int addNumber, ResourceType type, int archetypeId,
                                              bool fallback) {
    if (fallback && addNumber > 0) {
        const ResourceReward instead = GetFallbackReward(type, addNumber);
        type = instead.rewardType;
        addNumber = instead.quantity;
    }
    const int before = GetResourceQuantity(type, archetypeId);
    int after = std::max(SaturatingAdd(before, addNumber), 0);
    if (type == HEART) {
        after = std::min(after, maxHeart_);
        // Refilling stands still at full hearts, so the first heart lost starts a new period. With
        // a maximum of 5, going from 5 to 4 sets the stamp, while 4 to 3 leaves the running period
        // alone.
        if (before == maxHeart_ && after < before)
            SetLastHeartRestore(clock_.Now());
    }
    save_.SetResourceDataValue(after, type, archetypeId);
    OnResourceUpdate();
}

QString GameResourceManager::GetResourceValueText(ResourceType type, int archetypeId) const {
    return StringFormatCls::DamageNumberFormat(GetResourceQuantity(type, archetypeId));
}

int GameResourceManager::GetTotalNumberOfTools() const {
    int total = 0;
    for (const ResourceType tool : GameGlobalConfig::TOOLS_USED_INGAME)
        total = SaturatingAdd(total, GetResourceQuantity(tool));
    return total;
}

// A balance equal to the price is enough. When it falls short nothing is deducted, and the shop
// opens only if `showShop` is set.
bool GameResourceManager::TryUseCoin(int coinRequired, bool showShop) {
    if (coinRequired <= 0)
        return false;
    const bool canPay = GetCoinQuantity() >= coinRequired;
    if (canPay)
        SetCoinQuantity(-coinRequired);
    else if (showShop)
        shop_.ShowShop();
    return canPay;
}

void GameResourceManager::SetNewMaxHeart(int newMaxHeart) {
    maxHeart_ = newMaxHeart;
    // Adding 0 runs the stock through the cap again, which trims hearts above a lowered maximum,
    // and tells the listeners.
    SetResourceQuantity(0, HEART);
}

bool GameResourceManager::HasHeart() const {
    return IsResourceCurrentlyInfinite(HEART) || GetResourceQuantity(HEART) > 0;
}

bool GameResourceManager::TryConsumeHeart(bool showHeartPopup) {
    if (!HasHeart()) {
        if (showHeartPopup)
            shop_.ShowAddHeartPopup();
        return false;
    }
    // During an unlimited period the play is free and the stock stays as it is.
    if (!IsResourceCurrentlyInfinite(HEART))
        SetResourceQuantity(-kHeartsPerPlay, HEART);
    return true;
}

void GameResourceManager::CheckUpdateHeart() {
    if (GetResourceQuantity(HEART) >= maxHeart_)
        return;
    // A stamp left by a clock that ran far ahead would stop the refill until that day came.
    const DateTime now = clock_.Now();
    if (lastHeartRestoreTs_ > now + SaveLoadGameData::kClockGrace)
        SetLastHeartRestore(now);

    // Only whole periods are paid, and the stamp moves by just those, so the remainder is kept:
    // after 2.5 periods, 2 hearts are added and the next is half a period away. Setting the stamp
    // to now would lose that half.
    if (const auto periods = (now - lastHeartRestoreTs_) / kHeartPeriod; periods > 0) {
        SetLastHeartRestore(lastHeartRestoreTs_ + periods * kHeartPeriod);
        SetResourceQuantity(Saturate(periods), HEART);
    }
}

QString GameResourceManager::GetRemainTimeUntilNextHeartRecoveryText() const {
    if (GetResourceQuantity(HEART) >= maxHeart_)
        return "FULL";
    return CountdownText(lastHeartRestoreTs_ + kHeartPeriod - clock_.Now());
}

bool GameResourceManager::IsResourceCurrentlyInfinite(ResourceType type) const {
    return InfiniteTimeLeft(type) > TimeSpan{};
}

// Time is added to what is left: 30 minutes on top of 10 remaining give 40. A period that has
// ended counts from now instead.
void GameResourceManager::AddResourceInfiniteDuration(int minutes, ResourceType type) {
    const DateTime from = std::max(clock_.Now(), save_.GetResourceInfiEndtime(type, kNoArchetype));
    save_.SetResourceInfiEndtime(from + std::chrono::minutes{minutes}, type, kNoArchetype);
    OnResourceUpdate();
}

QString GameResourceManager::GetResourceRemainInfiniteTimeText(ResourceType type) const {
    return CountdownText(InfiniteTimeLeft(type));
}

// Types without an unlimited variant come back unchanged, which is how ReceiveResourceReward tells
// the two kinds apart.
ResourceType GameResourceManager::GetNormalizedResourceType(ResourceType type) {
    switch (type) {
    case INFI_HEART:
        return HEART;
    case INFI_BOOSTER1:
        return START_BOOSTER1;
    case INFI_BOOSTER2:
        return START_BOOSTER2;
    case INFI_BOOSTER3:
        return START_BOOSTER3;
    case INFI_BOOSTER4:
        return START_BOOSTER4;
    default:
        return type;
    }
}

// Entries are rewritten before they are granted, and `isInfinite` stays set, so granting the same
// data again takes the same branch. Unlimited entries never use the fallback. The popup signal
// comes last, when the stock is up to date and the entries have their plain types.
void GameResourceManager::ReceiveResourceReward(const RewardData& rewardData, bool showPopup, bool fallback) {
    for (ResourceReward& reward : rewardData.Rewards()) {
        if (const ResourceType plain = GetNormalizedResourceType(reward.rewardType);
            plain != reward.rewardType) {
            reward.rewardType = plain;
            reward.isInfinite = true;
        }
        if (reward.isInfinite)
            AddResourceInfiniteDuration(reward.quantity, reward.rewardType);
        else
            SetResourceQuantity(reward.quantity, reward.rewardType, kNoArchetype, fallback);
    }
    if (showPopup)
        OnShowReward(rewardData, fallback);
}

// Takes the first unlocked entry in the order of the config's list, so that order is a priority. A
// quantity of 3 at a rate of 20 becomes 60, multiplied in 64 bits and then narrowed. An unlocked
// type, one without a config or one with no unlocked substitute is returned as it came.
ResourceReward GameResourceManager::GetFallbackReward(ResourceType type, int quantity) const {
    const auto isUnlocked = [level = user_.CurrentLevel()](ResourceType item) {
        return level >= GameGlobalConfig::GetUnlockLevelOfItemType(item);
    };
    if (const ToolBoosterConfigSO* config = GetToolBoosterConfig(type); config && !isUnlocked(type))
        for (const FallBackConfig& entry : config->fallbackList)
            if (isUnlocked(entry.resourceType))
                return {entry.resourceType, Saturate(std::int64_t{quantity} * entry.convertRate)};
    return {type, quantity};
}

// The pointer leads into a list filled at construction, and is null for a type that has no entry.
const ToolBoosterConfigSO* GameResourceManager::GetToolBoosterConfig(ResourceType type) const {
    const auto config = std::ranges::find(toolAndBoosterConfigs_, type, &ToolBoosterConfigSO::resourceType);
    return config == toolAndBoosterConfigs_.end() ? nullptr : &*config;
}

// A configured icon wins, and `archetypeId` is then ignored. Otherwise the name is built: COIN
// with archetype 2 looks for Icons/coin_2.
QString GameResourceManager::GetResourceIcon(ResourceType type, int archetypeId) const {
    if (const ToolBoosterConfigSO* config = GetToolBoosterConfig(type))
        return config->GetIconSprite();
    return FindIcon(ResourceTypeName(type) +
                    (archetypeId >= 0 ? QString("_%1").arg(archetypeId) : QString()));
}

QString GameResourceManager::GetObjectiveIcon(ObjectiveType objectiveType) {
    return FindIcon(QString::fromStdString(EnumName(objectiveType)));
}

// The member and the save must change together, or the next run would count its refill from a
// different time.
void GameResourceManager::SetLastHeartRestore(DateTime time) {
    lastHeartRestoreTs_ = time;
    save_.SetDateValue(SaveKey::LAST_HEART_RESTORE_TIME, time);
}

// Negative once the period is over; callers compare it with zero or clamp it.
TimeSpan GameResourceManager::InfiniteTimeLeft(ResourceType type) const {
    // The end is read first: an unreadable one reads as now, and must not come out later than now.
    const DateTime end = save_.GetResourceInfiEndtime(type, kNoArchetype);
    return end - clock_.Now();
}

} // namespace brivane
