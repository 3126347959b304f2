#pragma once

#include "framework/pools/Pool.h"
#include "framework/ui/ViewModel.h"
#include "home/building/BuildingFeatureEntity.h"
#include "home/building/BuildingFeatureRotateStatue.h"
#include "home/building/FlyingIngredientBuilding.h"

namespace brivane {

class EventManager;
class GameResourceManager;
class NotificationManager;
class PlayerDataManager;
class Random;
class RewardPopups;
struct HomeRequests;

/// The desserts in their order, the one under construction, and its model on the home page.
class BuildingFeatureController final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QObject* shownEntity READ ShownEntity NOTIFY changed)
    Q_PROPERTY(QObject* posDisplay READ PosDisplay CONSTANT)
    Q_PROPERTY(QObject* swing READ Swing CONSTANT)
    /// Swinging on its own, slowly, rather than turning back to rest.
    Q_PROPERTY(bool swinging READ IsSwinging NOTIFY changed)
    Q_PROPERTY(QObject* shadow READ Shadow CONSTANT)
    Q_PROPERTY(QObject* flights READ Flights CONSTANT)

public:
    /// Between the steps of a held press.
    static constexpr double kLogInterval = 0.1;

    /// Progress is kept in `playerData`; `home` asks for progress and for the model to show or hide; the
    /// flights wobble by `decorationRandom`.
    struct Uses {
        EventManager& bus;
        PlayerDataManager& playerData;
        GameResourceManager& resources;
        RewardPopups& rewards;
        NotificationManager& toasts;
        Random& decorationRandom;
        HomeRequests& home;
    };

    BuildingFeatureController(const ViewServices& view, const Uses& uses);

    void Start();

    void UpdateProgressBuilding(int quantityCollectionIngredient);
    int GetCollectedIngredients() const;

    /// One step, with its flight. Returns whether it spent anything.
    bool Build();
    /// Sets `OutOfEntity` when there is no next one.
    void SetBuildNextEntity();
    /// Pays the rewards and shows them in a gift box.
    void OpenBuildingChest(const std::vector<RewardElement>& rewards);

    /// Shows a finished entity in place of the one under construction; null ends that.
    void PresentationEntity(BuildingFeatureEntity* entity);
    void SetRotateAnimation(bool isRotate) {
        statue_.SetEnbaleRotate(isRotate);
        emit changed();
    }
    bool IsSwinging() const { return statue_.IsSwinging(); }
    Q_INVOKABLE void SetModelSeen(bool isSeen) { statue_.SetSeen(isSeen); }
    /// Moves in on the model, or back out.
    void SetupCamera(bool isClose);
    void SetupLobby() { ShowModel(true); }
    void SetupIngame();
    void ShowShadow(bool isShown);

    BuildingFeatureEntity& EntityIsBuilding() const { return entities_[buildingId_]; }
    bool CompletedAllElement() const { return EntityIsBuilding().DidComplete(); }
    bool IsChestDue() const { return CompletedAllElement() && !EntityIsBuilding().ReceivedRewards(); }
    bool OutOfEntity() const { return outOfEntity_; }
    int GetNumberOfHoldBuildButton() const;
    int CountEntitysCompleted() const;

    const BuildingFeatureConfig& Config() const { return config_; }
    const ObjectList<BuildingFeatureEntity>& Entities() const { return entities_; }
    BuildingFeatureEntity* ShownEntity() const {
        return entityIsDisplaying_ ? entityIsDisplaying_ : &EntityIsBuilding();
    }
    Node* PosDisplay() { return &posDisplay_; }
    TweenedValue* Swing() { return &statue_.Angle(); }
    TweenedValue* Shadow() { return &shadow_; }
    QObject* Flights() { return &flights_.Nodes(); }

    /// The number of complete entities may have changed.
    Signal<> ProgressChanged;

private:
    bool IsLastEntity() const { return buildingId_ == entities_.Count() - 1; }
    void BeginEntity(int id);
    void ShowModel(bool isShown);
    Routine PlayFlyingTweens(BuildingFeatureEntity::Step step);
    void CheckEntityComplete();

    const Uses uses_;
    BuildingFeatureConfig config_;
    ObjectList<BuildingFeatureEntity> entities_;
    int buildingId_ = 0;
    bool outOfEntity_ = false;
    BuildingFeatureEntity* entityIsDisplaying_ = nullptr;
    Node posDisplay_;
    TweenedValue shadow_;
    BuildingFeatureRotateStatue statue_;
    SimplePool<FlyingIngredientBuilding> flights_;
};

/// Whole percent, rounded down: "45%".
QString PercentText(float fraction);

} // namespace brivane
