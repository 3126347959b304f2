#pragma once

#include "framework/ui/ObjectList.h"
#include "home/building/BuidlingFeatureElement.h"

namespace brivane {

class EventManager;
class PlayerDataManager;

/// One dessert and the rules of building it. Every figure is worked out from the save.
class BuildingFeatureEntity final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* elements READ Elements CONSTANT)

public:
    static constexpr int kIngredientsPerStep = 5;

    struct Step {
        BuidlingFeatureElement* element = nullptr;
        /// How full the step has made the element.
        float fill = 0;
    };

    /// Its progress is kept in `playerData`; a new avatar is told on `bus`.
    BuildingFeatureEntity(EventManager& bus, PlayerDataManager& playerData, int id,
                          const BuildingFeatureEntityIngredientData& data);

    /// Fills the elements as far as the save says.
    void Init();
    /// Moves a step's ingredients into the element under construction; nothing when there are none.
    std::optional<Step> BuildEntity();
    void ReceiveRewardsEntity();
    /// The player moves on to the next entity.
    void SetDoneEntity();

    bool HasMovedOn() const;
    bool DidComplete() const { return !NextElement(); }
    bool ReceivedRewards() const;
    /// The first incomplete one.
    BuidlingFeatureElement* NextElement() const;
    /// From 0 to 1, each element counting alike.
    float CalculatePercentageOfBuilding() const;
    int GetTotalNumberOfBuildButtonClicksPossible() const;
    /// How many incomplete elements the balance pays for at their full cost.
    int QuantityElementCanBuild() const;
    int GetSumIngredientOfEntity() const;
    /// The coins in its chest.
    int GetAmoutReward() const;

    int EntityId() const { return entityId_; }
    const BuildingFeatureEntityIngredientData& Data() const { return data_; }
    ObjectList<BuidlingFeatureElement>* Elements() { return &elements_; }

private:
    bool IsComplete(const BuidlingFeatureElement& element) const;
    int SpentOn(const BuidlingFeatureElement& element) const;
    float FillOf(const BuidlingFeatureElement& element) const;

    EventManager& bus_;
    PlayerDataManager& playerData_;
    int entityId_;
    const BuildingFeatureEntityIngredientData& data_;
    ObjectList<BuidlingFeatureElement> elements_;
};

} // namespace brivane
