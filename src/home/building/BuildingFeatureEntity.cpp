/*
 * Works out the state of one entity from the player's save and moves it forward a step at a time.
 * The save holds a completion flag per element and one counter for the element under construction;
 * `SpentOn` turns these into an amount, on which the fill, the percentage and the click count are
 * built. `BuildEntity` advances the counter and the flags until `NextElement` finds nothing.
 * `ReceiveRewardsEntity` and `SetDoneEntity` then record the end.
 */
#include "home/building/BuildingFeatureEntity.h"

#include "framework/bus/EventManager.h"
#include "framework/user/PlayerDataManager.h"

namespace brivane {

BuildingFeatureEntity::BuildingFeatureEntity(EventManager& bus, PlayerDataManager& playerData, int id,
                                             const BuildingFeatureEntityIngredientData& data)
    : bus_(bus), playerData_(playerData), entityId_(id), data_(data) {
    // The position becomes the element's id: 0, 1, 2 and so on. `BuildEntity` depends on this when
    // it takes `id + 1` for the next element.
    for (const Element& element : data.elementList)
        elements_.Emplace(elements_.Count(), element);
}

void BuildingFeatureEntity::Init() {
    for (BuidlingFeatureElement& element : elements_.Entries())
        element.Initialize(FillOf(element));
}

std::optional<BuildingFeatureEntity::Step> BuildingFeatureEntity::BuildEntity() {
    BuidlingFeatureElement* element = NextElement();
    const int balance = playerData_.BFGetCollectedIngredients();
    if (!element || balance < 1)
        return std::nullopt;

    const int spent = SpentOn(*element);
    const int need = element->Cost() - spent;
    // At least 1, because `SpentOn` stays below the cost of an unfinished element. With 7 in the
    // balance and 10 of 12 spent, the step takes min(7, 5, 2) = 2 and finishes the element.
    const int amount = std::min({balance, kIngredientsPerStep, need});
    // Written afresh: added to a damaged, negative counter, the ingredients would be lost.
    playerData_.BFSetAmountOfIngredientSpentOnAnElement(false, 0);
    playerData_.BFSetAmountOfIngredientSpentOnAnElement(true, spent + amount);
    playerData_.BFSetCollectedIngredients(-amount);

    if (amount == need) {
        const int id = element->ElementId();
        playerData_.BFSetStatusCompleteElement(entityId_, id, true);
        playerData_.BFSetStatusBuildingElement(entityId_, id, false);
        // The counter serves whichever element is next, so it must be back at 0 before that one is
        // read.
        playerData_.BFSetAmountOfIngredientSpentOnAnElement(false, 0);
        if (id + 1 < elements_.Count())
            playerData_.BFSetStatusBuildingElement(entityId_, id + 1, true);
    }
    return Step{element, FillOf(*element)};
}

void BuildingFeatureEntity::ReceiveRewardsEntity() {
    playerData_.BuildingFeatureSetStatusReceiveRewards(entityId_, true);
    playerData_.BFSetStatusAvatar(data_.avatarResourceType, true);
    bus_.Broadcast(BuildingFeatureAddAvatarButtonEvent{.avatarResourceType = data_.avatarResourceType},
                   "ReceiveRewardsEntity");
}

void BuildingFeatureEntity::SetDoneEntity() {
    playerData_.BuildingFeatureSetStatusBuildingEntity(entityId_, false);
    playerData_.BuildingFeatureSetStatusCompleteEntity(entityId_, true);
}

bool BuildingFeatureEntity::HasMovedOn() const {
    return playerData_.BuildingFeatureGetStatusCompleteEntity(entityId_);
}

bool BuildingFeatureEntity::ReceivedRewards() const {
    return playerData_.BuildingFeatureGetStatusReceiveRewards(entityId_);
}

BuidlingFeatureElement* BuildingFeatureEntity::NextElement() const {
    for (BuidlingFeatureElement& element : elements_.Entries())
        if (!IsComplete(element))
            return &element;
    return nullptr;
}

float BuildingFeatureEntity::CalculatePercentageOfBuilding() const {
    float filled = 0;
    for (const BuidlingFeatureElement& element : elements_.Entries())
        filled += FillOf(element);
    return filled / static_cast<float>(elements_.Count());
}

int BuildingFeatureEntity::GetTotalNumberOfBuildButtonClicksPossible() const {
    int balance = std::max(playerData_.BFGetCollectedIngredients(), 0);
    int steps = 0;
    for (const BuidlingFeatureElement& element : elements_.Entries()) {
        // A balance of 7 with needs of 2 and 20 gives 1 + 1 steps: each element is rounded up on
        // its own, since a step never spills into the next.
        const int paid = std::min(balance, element.Cost() - SpentOn(element));
        steps += (paid + kIngredientsPerStep - 1) / kIngredientsPerStep;
        balance -= paid;
    }
    return steps;
}

int BuildingFeatureEntity::QuantityElementCanBuild() const {
    int balance = playerData_.BFGetCollectedIngredients();
    int count = 0;
    for (const BuidlingFeatureElement& element : elements_.Entries()) {
        // An element that is too dear is passed over and later ones are still tried: with 10,
        // costs of 12, 6 and 3 give a count of 2.
        if (!IsComplete(element) && element.Cost() <= balance) {
            balance -= element.Cost();
            ++count;
        }
    }
    return count;
}

int BuildingFeatureEntity::GetSumIngredientOfEntity() const {
    int sum = 0;
    for (const BuidlingFeatureElement& element : elements_.Entries())
        sum += element.Cost();
    return sum;
}

int BuildingFeatureEntity::GetAmoutReward() const {
    const auto coins = std::ranges::find(data_.rewardList, ResourceType::COIN, &RewardElement::RewardType);
    return coins == data_.rewardList.end() ? 0 : coins->Amount;
}

bool BuildingFeatureEntity::IsComplete(const BuidlingFeatureElement& element) const {
    // Once the entity is done, its elements count as complete whatever their own flags say.
    return HasMovedOn() || playerData_.BFGetStatusCompleteElement(entityId_, element.ElementId());
}

int BuildingFeatureEntity::SpentOn(const BuidlingFeatureElement& element) const {
    if (IsComplete(element))
        return element.Cost();
    // The counter belongs to the first incomplete element alone; read for a later one, it would
    // count the same ingredients twice.
    if (&element != NextElement())
        return 0;
    // The counter may come from a version in which the element cost more; it must still be possible to
    // finish.
    return std::clamp(playerData_.BFGetAmountOfIngredientSpentOnAnElement(), 0, element.Cost() - 1);
}

float BuildingFeatureEntity::FillOf(const BuidlingFeatureElement& element) const {
    // The cost must be at least 1, here as the divisor and in `SpentOn` for the upper bound of the
    // clamp.
    return static_cast<float>(SpentOn(element)) / static_cast<float>(element.Cost());
}

} // namespace brivane
