/*
 * Holds the values shown on the build screen and the entry points that change them. `Show` or
 * `Present` fills and reveals it, `OnClickBtnClose` hides it, and the private methods do the work
 * behind the bus events. The plain values share the signal `changed`, while the fill animates
 * through an object of its own.
 */
#pragma once

#include "engine/TweenedValue.h"
#include "framework/pools/Pool.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

class BuildingFeatureController;
class EventManager;
class BuildingFeatureEntity;
struct BuildingFeature;

/// What lies over the home page in build mode, and while a finished entity is presented.
class BuildingFeatureUI final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool active READ IsActive NOTIFY changed)
    Q_PROPERTY(bool inPresentation MEMBER inPresentationEntity_ NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(int quantityIngredient MEMBER quantityIngredient_ NOTIFY changed)
    Q_PROPERTY(QObject* fillPercent READ FillPercent CONSTANT)
    Q_PROPERTY(QString percentText MEMBER percentText_ NOTIFY changed)
    Q_PROPERTY(bool showsClosedGift MEMBER showsClosedGift_ NOTIFY changed)
    Q_PROPERTY(bool showsOpenGift MEMBER showsOpenGift_ NOTIFY changed)
    Q_PROPERTY(QObject* minusTexts READ MinusTexts CONSTANT)

public:
    BuildingFeatureUI(const ViewServices& view, EventManager& bus, BuildingFeature& feature);

    void Show();
    void Present(BuildingFeatureEntity& entity);
    Q_INVOKABLE void OnClickBtnClose();

    bool IsActive() const { return isActive_; }
    QString Title() const;
    TweenedValue* FillPercent() { return &fillPercent_; }
    QObject* MinusTexts() { return &minusTexts_.Nodes(); }

private:
    // False during a presentation too, so a build effect or a next-art event leaves the screen of
    // a presented entity alone.
    bool IsBuilding() const { return isActive_ && !inPresentationEntity_; }
    Tween FillTo(float fill, double seconds);
    Routine BuildEffect();
    void ShowMinusText();
    void OpenChestEffect();
    void ActiveGiftBoxImage();
    void ResetFillPercent();

    EventManager& bus_;
    BuildingFeature& feature_;
    BuildingFeatureController& controller_;
    bool isActive_ = false;
    bool inPresentationEntity_ = false;
    // A copy of the balance, taken in `Show` and at each build effect, so it does not follow other
    // changes.
    int quantityIngredient_ = 0;
    TweenedValue fillPercent_;
    QString percentText_;
    bool showsClosedGift_ = true;
    // Both gift flags can be false between the opening of the chest and the next-art event.
    bool showsOpenGift_ = false;
    SimplePool<Node> minusTexts_;
    /// Ends when the screen closes.
    Scope effects_;
};

} // namespace brivane
