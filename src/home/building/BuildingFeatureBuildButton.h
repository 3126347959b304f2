/*
 * Declares the view model of the build button, which has three looks and a build mode that is
 * tracked apart from them. Presses run as a cancellable routine, and the properties are notified
 * through `changed`, apart from the node and the shortfall, which are constant objects that
 * animate themselves. Start must follow the controller's own Start, because it reads the dessert
 * under construction.
 */
#pragma once

#include "engine/Node.h"
#include "engine/TweenedValue.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

class BuildingFeatureController;
class EventManager;
class UserController;
class VFXController;
struct BuildingFeature;
struct BuildingFeatureCanChangeArtNextButtonEvent;

/// Enters build mode, and there makes a step for each tap or repeats it while held.
class BuildingFeatureBuildButton final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QObject* node READ GetNode CONSTANT)
    Q_PROPERTY(bool showsBuildingArt READ ShowsBuildingArt NOTIFY changed)
    Q_PROPERTY(bool showsNextArt READ ShowsNextArt NOTIFY changed)
    Q_PROPERTY(bool hasBadge READ HasBadge NOTIFY changed)
    Q_PROPERTY(bool isNew MEMBER isNew_ NOTIFY changed)
    Q_PROPERTY(float percent MEMBER percent_ NOTIFY changed)
    Q_PROPERTY(QString percentText READ GetPercentText NOTIFY changed)
    Q_PROPERTY(QString elementIcon MEMBER elementIcon_ NOTIFY changed)
    Q_PROPERTY(int quantityIngredient MEMBER quantityIngredient_ NOTIFY changed)
    /// The share of the next element's cost that the balance does not cover.
    Q_PROPERTY(QObject* shortfall READ Shortfall CONSTANT)

public:
    // `feature` is still being constructed when this runs. Its controller is ready, being declared
    // before the button, but its screen and intro are not, so the constructor must leave them
    // alone; they are used later, on presses.
    BuildingFeatureBuildButton(const ViewServices& view, EventManager& bus, const UserController& user,
                               VFXController& vfx, BuildingFeature& feature);

    void Start() { ShowNormalArt(); }

    Q_INVOKABLE void OnPointerDown();
    // Cancels the steps not yet made. Ingredients already in flight belong to the controller's
    // scope and still land.
    Q_INVOKABLE void OnPointerUp() { hold_.Stop(); }
    void LeaveBuildMode();

    bool IsInBuildEntity() const { return isInBuildEntity_; }
    Node* GetNode() { return &node_; }
    bool ShowsBuildingArt() const { return look_ == Look::Building; }
    bool ShowsNextArt() const { return look_ == Look::Next; }
    bool HasBadge() const;
    QString GetPercentText() const;
    TweenedValue* Shortfall() { return &shortfall_; }

private:
    // What the button displays, not what a press does: that depends on `isInBuildEntity_` and on
    // the controller's state.
    enum class Look { Normal, Building, Next };

    Routine Hold(int steps);
    void StartBuildingEntity();
    void HandleBuildingEntity(bool isFirstStep);
    void MoveOn();

    void MovementAndChangeArt(bool isEntering);
    void ShowNormalArt();
    /// The shortfall takes `seconds` to follow.
    void UpdateIngredientUI(double seconds = 0);
    void CanChangeArtNextBtn(const BuildingFeatureCanChangeArtNextButtonEvent& event);
    void ActiveNextArt();
    void ScaleTo(float scale, double seconds);

    EventManager& bus_;
    const UserController& user_;
    VFXController& vfx_;
    BuildingFeature& feature_;
    BuildingFeatureController& controller_;
    Node node_;
    Look look_ = Look::Normal;
    bool isInBuildEntity_ = false;
    bool isNew_ = false;
    float percent_ = 0;
    QString elementIcon_;
    // The count as shown, which can lag behind the real balance while ingredients fly. Decisions
    // about building go by the controller.
    int quantityIngredient_ = 0;
    TweenedValue shortfall_;
    TaskHandle hold_;
    // Kept apart from `hold_`, so that releasing the button does not stop its scaling.
    TaskHandle scaling_;
};

} // namespace brivane
