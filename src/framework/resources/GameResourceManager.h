#pragma once

#include "engine/Scope.h"
#include "engine/WallClock.h"
#include "framework/config/GameGlobalConfig.h"
#include "framework/config/PriceGameplayData.h"
#include "framework/config/ToolBoosterConfigSO.h"
#include "framework/resources/RewardData.h"

namespace brivane {

class SaveLoadGameData;
class Scheduler;
class UserController;
enum class ObjectiveType;
struct ShopRequests;

/// The one route by which coins, hearts, tools and boosters are granted and spent.
class GameResourceManager {
public:
    /// What starting a level costs, and so what quitting or losing it loses.
    static constexpr int kHeartsPerPlay = 1;

    /// `shop` opens where a purchase falls short.
    GameResourceManager(Scheduler& scheduler, const WallClock& clock, SaveLoadGameData& save,
                        const UserController& user, ShopRequests& shop);
    /// Fills the hearts on the very first run and starts their refill.
    void Start();

    int GetResourceQuantity(ResourceType type, int archetypeId = kNoArchetype) const;
    /// Adds a signed amount; the stock stops at 0. With `fallback`, a locked item is paid as something else.
    void SetResourceQuantity(int addNumber, ResourceType type, int archetypeId = kNoArchetype,
                             bool fallback = false);
    QString GetResourceValueText(ResourceType type, int archetypeId = kNoArchetype) const;
    int GetTotalNumberOfTools() const;

    int GetCoinQuantity() const { return GetResourceQuantity(ResourceType::COIN); }
    void SetCoinQuantity(int addValue) { SetResourceQuantity(addValue, ResourceType::COIN); }
    QString GetCoinQuantityText() const { return GetResourceValueText(ResourceType::COIN); }
    /// False for a price of 0 or less, which means that the thing is not for sale.
    bool TryUseCoin(int coinRequired, bool showShop);

    int GetAreaResourceQuantity() const { return GetResourceQuantity(ResourceType::AREA_RESOURCE); }
    void SetAreaResourceQuantity(int addValue) { SetResourceQuantity(addValue, ResourceType::AREA_RESOURCE); }
    QString GetAreaResourceQuantityText() const { return GetResourceValueText(ResourceType::AREA_RESOURCE); }

    int MaxHeart() const { return maxHeart_; }
    void SetNewMaxHeart(int newMaxHeart);
    bool HasHeart() const;
    bool TryConsumeHeart(bool showHeartPopup);
    void CheckUpdateHeart();
    QString GetRemainTimeUntilNextHeartRecoveryText() const;
    QString GetInfiniteHeartRemainTimeText() const {
        return GetResourceRemainInfiniteTimeText(ResourceType::HEART);
    }

    bool IsResourceCurrentlyInfinite(ResourceType type) const;
    void AddResourceInfiniteDuration(int minutes, ResourceType type);
    void AddInfiniteHeartDuration(int minutes) { AddResourceInfiniteDuration(minutes, ResourceType::HEART); }
    QString GetResourceRemainInfiniteTimeText(ResourceType type) const;
    static ResourceType GetNormalizedResourceType(ResourceType type);

    /// Rewrites `INFI_` entries in place, as their plain type marked unlimited.
    void ReceiveResourceReward(const RewardData& rewardData, bool showPopup, bool fallback);
    ResourceReward GetFallbackReward(ResourceType type, int quantity) const;

    const std::vector<ToolBoosterConfigSO>& ToolAndBoosterConfigs() const { return toolAndBoosterConfigs_; }
    const ToolBoosterConfigSO* GetToolBoosterConfig(ResourceType type) const;
    /// 0 when the type is not for sale.
    int GetResourcePrice(ResourceType type) const { return priceGameplayData_.FindPrice(type).value_or(0); }
    /// An art name; empty, after logging, when there is no such picture.
    QString GetResourceIcon(ResourceType type, int archetypeId = kNoArchetype) const;
    static QString GetObjectiveIcon(ObjectiveType objectiveType);

    /// A quantity or an unlimited period has changed.
    Signal<> OnResourceUpdate;
    /// A grant wants its popup; the flag is the grant's `fallback`.
    Signal<RewardData, bool> OnShowReward;
    int CountNormalBundlePurchased = 0;

private:
    void SetLastHeartRestore(DateTime time);
    TimeSpan InfiniteTimeLeft(ResourceType type) const;

    const WallClock& clock_;
    SaveLoadGameData& save_;
    const UserController& user_;
    ShopRequests& shop_;
    PriceGameplayData priceGameplayData_;
    std::vector<ToolBoosterConfigSO> toolAndBoosterConfigs_;
    int maxHeart_ = GameGlobalConfig::MAX_HEART;
    DateTime lastHeartRestoreTs_ = kMinDate;
    Scope scope_;
};

} // namespace brivane
