/*
 * Runs the build button: a first press enters build mode, and later ones spend ingredients on the
 * current dessert or move on to the next. A press starts the Hold routine, which makes one step
 * per interval until it runs out or the button is released. The controller does the building and
 * keeps the balance, while this class decides what a step means and what the button shows. News of
 * landed ingredients and opened chests comes back over the bus and changes the art, the count and
 * the scale.
 */
#include "home/building/BuildingFeatureBuildButton.h"

#include "framework/bus/EventManager.h"
#include "framework/effects/VFXController.h"
#include "framework/ui/Landmarks.h"
#include "framework/user/UserController.h"
#include "home/building/BuildingFeature.h"

namespace brivane {

namespace {

constexpr Vec2 kStartPos{-285, 0};
constexpr Vec2 kBuildPos{0, -100};
constexpr double kMoveTime = 0.25;
constexpr double kScaleTime = 0.5;
constexpr double kTimeBuildingElement = 1;
constexpr int kTutorialLevel = 2;

} // namespace

BuildingFeatureBuildButton::BuildingFeatureBuildButton(const ViewServices& view, EventManager& bus,
                                                       const UserController& user, VFXController& vfx,
                                                       BuildingFeature& feature)
    : ViewModel(view), bus_(bus), user_(user), vfx_(vfx), feature_(feature), controller_(feature.controller) {
    node_.SetPosition(kStartPos);
    // The badge is computed from the controller's balance, so its changes have to be passed on as
    // changes of this view.
    connect(&controller_, &ViewModel::changed, this, &ViewModel::changed);
    bus_.AddListener(scope_, this, &BuildingFeatureBuildButton::CanChangeArtNextBtn);
    bus_.AddListener<BuildingFeatureActiveNextArtEvent>(scope_, [this](auto&) { ActiveNextArt(); });
    bus_.AddListener<BuildingFeatureScaleBuildButtonEvent>(scope_, [this](auto&) { ScaleTo(1, 0); });
    bus_.AddListener<BuildingFeatureCheckQuantityElementCanBuildEvent>(
        scope_, [this](auto&) { Set(isNew_, controller_.CompletedAllElement()); });
    bus_.AddListener<BuildingFeatureFxClaimIngredientEvent>(
        scope_, [this](auto&) { vfx_.Sparkle(view_.landmarks.PositionOf("BuildButton")); });
}

void BuildingFeatureBuildButton::OnPointerDown() {
    hold_.Stop();
    // The number of steps is fixed at the press. Outside build mode it is one, so the press that
    // enters build mode does not go on to spend ingredients while still held.
    hold_ = scope_.Start(Hold(isInBuildEntity_ ? controller_.GetNumberOfHoldBuildButton() : 1));
    if (user_.CurrentLevel() == kTutorialLevel)
        bus_.Broadcast(VDeactiveTutorialBuildingEvent{}, "OnPointerDown");
}

void BuildingFeatureBuildButton::LeaveBuildMode() {
    // Must come before the flag is cleared: Hold tests the flag at each step, and a routine still
    // running would take the next one as a request to enter build mode again.
    hold_.Stop();
    isInBuildEntity_ = false;
    controller_.SetRotateAnimation(true);
    MovementAndChangeArt(false);
}

bool BuildingFeatureBuildButton::HasBadge() const {
    return controller_.GetCollectedIngredients() > 0 && !controller_.OutOfEntity();
}

QString BuildingFeatureBuildButton::GetPercentText() const {
    return PercentText(percent_);
}

Routine BuildingFeatureBuildButton::Hold(int steps) {
    for (int step = 0; step < steps; ++step) {
        if (isInBuildEntity_)
            HandleBuildingEntity(step == 0);
        else
            StartBuildingEntity();
        emit changed();
        co_await Seconds(BuildingFeatureController::kLogInterval);
    }
}

void BuildingFeatureBuildButton::StartBuildingEntity() {
    isInBuildEntity_ = true;
    controller_.SetRotateAnimation(false);
    MovementAndChangeArt(true);
    feature_.screen.Show();
    bus_.Broadcast(BuildingFeatureActiveScrollRectSwipeEvent{.status = false}, "StartBuildingEntity");
}

void BuildingFeatureBuildButton::HandleBuildingEntity(bool isFirstStep) {
    if (controller_.CompletedAllElement()) {
        if (isFirstStep)
            MoveOn();
        return;
    }

    // The count goes down once the ingredients have landed.
    const int balance = controller_.GetCollectedIngredients();
    if (controller_.Build())
        quantityIngredient_ = balance;
    else if (isFirstStep)
        feature_.intro.Show();
}

void BuildingFeatureBuildButton::MoveOn() {
    // An unclaimed chest blocks the way to the next dessert: this press just asks for the rewards,
    // and it takes a later press, once they are received, to get past this point.
    if (controller_.IsChestDue()) {
        bus_.Broadcast(BuildingFeatureForceReceiveRewardsEvent{}, "HandleBuildingEntity");
        return;
    }
    controller_.SetBuildNextEntity();
    // After the last dessert the controller has shown its notice, and the button keeps its present
    // look.
    if (controller_.OutOfEntity())
        return;
    look_ = Look::Building;
    UpdateIngredientUI();
    bus_.Broadcast(BuildingFeatureResetFillPercentEvent{}, "HandleBuildingEntity");
}

void BuildingFeatureBuildButton::MovementAndChangeArt(bool isEntering) {
    bus_.Broadcast(BuildingFeatureMoveHomeButtonsEvent{.playForward = isEntering, .setActive = true},
                   "MovementAndChangeArt");
    // Ends a move or scaling still under way, so that quick entering and leaving does not leave
    // two tweens pulling at the node.
    node_.KillTweens();
    // Leaving drops the chest that would have brought a shrunken button back.
    node_.SetScale(1);
    scope_.Play(node_.MoveTo(isEntering ? kBuildPos : kStartPos, kMoveTime));

    if (isEntering) {
        // A dessert may already be complete on entering, for instance when the player left before
        // moving on; the button then offers the next one straight away.
        look_ = controller_.CompletedAllElement() ? Look::Next : Look::Building;
        UpdateIngredientUI();
    } else {
        ShowNormalArt();
    }
}

// Takes a snapshot: the percentage is refreshed here alone, at the start and on leaving build
// mode, and does not follow each step.
void BuildingFeatureBuildButton::ShowNormalArt() {
    look_ = Look::Normal;
    isNew_ = controller_.CompletedAllElement();
    percent_ = controller_.EntityIsBuilding().CalculatePercentageOfBuilding();
    emit changed();
}

void BuildingFeatureBuildButton::UpdateIngredientUI(double seconds) {
    const BuidlingFeatureElement* element = controller_.EntityIsBuilding().NextElement();
    quantityIngredient_ = controller_.GetCollectedIngredients();
    elementIcon_ = element ? element->Art() : QString();

    // With a cost of 10 and a balance of 4, 0.4 is covered and the shortfall is 0.6. A balance of
    // 15 gives 1 - 1.5 = -0.5, clamped to 0. Without a next element the cost counts as covered, so
    // the shortfall is 0 and the icon is empty.
    const float covered =
        element ? static_cast<float>(quantityIngredient_) / static_cast<float>(element->Cost()) : 1;
    const float shortfall = std::clamp(1 - covered, 0.f, 1.f);
    if (seconds > 0)
        scope_.Play(shortfall_.To(shortfall, seconds));
    else
        shortfall_.Set(shortfall);
    emit changed();
}

void BuildingFeatureBuildButton::CanChangeArtNextBtn(
    const BuildingFeatureCanChangeArtNextButtonEvent& event) {
    // A false status means that the dessert still lacks elements, so the count and shortfall catch
    // up with the balance. Once it is complete with its chest unclaimed, the button shrinks away
    // until ActiveNextArt brings it back.
    if (!event.status)
        UpdateIngredientUI(kTimeBuildingElement);
    else if (isInBuildEntity_ && controller_.IsChestDue())
        ScaleTo(0, kScaleTime);
}

void BuildingFeatureBuildButton::ActiveNextArt() {
    // The collection's gifts come in the same kind of chest.
    if (!isInBuildEntity_ || !controller_.CompletedAllElement())
        return;
    Set(look_, Look::Next);
    ScaleTo(1, kScaleTime);
}

void BuildingFeatureBuildButton::ScaleTo(float scale, double seconds) {
    // A new scaling replaces the one before it, so a shrink and a regrowth that overlap cannot
    // fight over the node. The move has no part in this handle and carries on.
    scaling_.Stop();
    scaling_ = scope_.Play(node_.ScaleTo(scale, seconds));
}

} // namespace brivane
