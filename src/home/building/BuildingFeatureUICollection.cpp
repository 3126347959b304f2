/*
 * Keeps the collection page in step with the controller and pays out the bonus gifts. A progress
 * signal runs `Refresh`, which rebuilds both row models and stores the completed count; the tier
 * bar and the open gifts are derived from that count. Claiming marks each open gift in the save,
 * merges the rewards and opens a single chest for them.
 */
#include "home/building/BuildingFeatureUICollection.h"

#include "framework/bus/EventManager.h"
#include "framework/user/PlayerDataManager.h"
#include "home/building/BuildingFeature.h"

namespace brivane {

namespace {

constexpr int kTiers = BuildingFeatureConfig::kEntitiesPerGift;

/// The badges count from the last multiple of four that has been passed, and start over above twenty.
int WindowStart(int completed) {
    // Taking off 1 first keeps a full row in view: 4 completed gives 3 / 4 * 4 = 0, badges 1 to 4,
    // and 5 gives 4, badges 5 to 8.
    return completed > 20 ? 0 : std::max(completed - 1, 0) / kTiers * kTiers;
}

void AddByKind(std::vector<RewardElement>& total, const RewardElement& reward) {
    // Two gifts of 50 coins become one entry of 100.
    if (const auto same = std::ranges::find(total, reward.RewardType, &RewardElement::RewardType);
        same != total.end())
        same->Amount += reward.Amount;
    else
        total.push_back(reward);
}

} // namespace

BuildingFeatureUICollection::BuildingFeatureUICollection(const ViewServices& view, EventManager& bus,
                                                         PlayerDataManager& playerData,
                                                         BuildingFeature& feature)
    : ViewModel(view),
      bus_(bus),
      playerData_(playerData),
      feature_(feature),
      controller_(feature.controller) {
    scope_.Listen(controller_.ProgressChanged, [this] { Refresh(); });
    bus_.AddListener<BuildingFeatureActiveNextArtEvent>(scope_, [this](auto&) { Set(showsGiftBox_, true); });
}

void BuildingFeatureUICollection::OnClickEntity(int entityId) {
    // The id is used as a position among the entities, so it must be in their range.
    if (BuildingFeatureEntity& entity = controller_.Entities()[entityId]; entity.DidComplete())
        feature_.screen.Present(entity);
}

void BuildingFeatureUICollection::OnClickBtnReceiveGift() {
    std::vector<RewardElement> allReward;
    for (const int gift : UnclaimedGifts()) {
        playerData_.BuildingFeatureSetStatusReceiveBonusGift(gift, true);
        // Gift 1 is stored at position 0; the list needs an entry for each gift that can be
        // reached.
        for (const RewardElement& reward : controller_.Config().bonusGifts[gift - 1])
            AddByKind(allReward, reward);
    }
    if (allReward.empty())
        return;

    bus_.Broadcast(BuildingFeatureActiveScrollRectSwipeEvent{.status = false, .surfToPageOne = false},
                   "OnClickBtnReceiveGift");
    Set(showsGiftBox_, false);
    controller_.OpenBuildingChest(allReward);
}

float BuildingFeatureUICollection::TierFill() const {
    // Divides by 3 because four badges have three gaps: 3 completed fills 2/3, the place of the
    // third badge.
    return static_cast<float>(std::max(completed_ - 1, 0) % kTiers) / (kTiers - 1);
}

void BuildingFeatureUICollection::Refresh() {
    std::vector<BuildingFeatureCollectionViewButton> buttons;
    for (BuildingFeatureEntity& entity : controller_.Entities().Entries())
        buttons.push_back({&entity, entity.Data().entityName, entity.DidComplete()});
    buttons_.Assign(std::move(buttons));

    completed_ = controller_.CountEntitysCompleted();
    std::vector<BuildingFeatureEntityTierCompleted> tiers;
    for (int tier = 1; tier <= kTiers; ++tier) {
        const int number = WindowStart(completed_) + tier;
        tiers.push_back({number, completed_ >= number, static_cast<float>(tier - 1) / (kTiers - 1)});
    }
    tiers_.Assign(std::move(tiers));
    emit changed();
}

std::vector<int> BuildingFeatureUICollection::UnclaimedGifts() const {
    std::vector<int> gifts;
    // Only whole groups of four count: 9 completed gives gifts 1 and 2.
    for (int gift = 1; gift <= completed_ / kTiers; ++gift)
        if (!playerData_.BuildingFeatureGetStatusReceiveBonusGift(gift))
            gifts.push_back(gift);
    return gifts;
}

} // namespace brivane
