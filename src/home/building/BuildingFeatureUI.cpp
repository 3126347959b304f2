/*
 * Turns controller state and bus events into the values that the build screen displays. `Show`
 * copies the present state; after that a build event starts `BuildEffect`, which shows the spend
 * at once, waits for the trail, runs the bar and opens the chest after the last element. A
 * presentation uses the same screen but takes no build effects. Fills and running build effects go
 * into `effects_`, which `OnClickBtnClose` empties; listeners and spend texts live in `scope_`.
 */
#include "home/building/BuildingFeatureUI.h"

#include "framework/bus/EventManager.h"
#include "home/HomePages.h"
#include "home/building/BuildingFeature.h"

namespace brivane {

namespace {

constexpr double kTimeFlyFxTrail = 1;
constexpr double kFillTime = 0.5;
constexpr double kResetTime = 1;
constexpr double kMinusTextTime = 1;

} // namespace

BuildingFeatureUI::BuildingFeatureUI(const ViewServices& view, EventManager& bus, BuildingFeature& feature)
    : ViewModel(view),
      bus_(bus),
      feature_(feature),
      controller_(feature.controller),
      minusTexts_(view.scheduler),
      effects_(view.scheduler) {
    bus.AddListener<BuildingFeatureUIBuildEffect>(scope_, [this](auto&) {
        if (IsBuilding())
            effects_.Start(BuildEffect());
    });
    bus.AddListener<BuildingFeatureForceReceiveRewardsEvent>(scope_, [this](auto&) { OpenChestEffect(); });
    bus.AddListener<BuildingFeatureActiveNextArtEvent>(scope_, [this](auto&) { ActiveGiftBoxImage(); });
    bus.AddListener<BuildingFeatureResetFillPercentEvent>(scope_, [this](auto&) { ResetFillPercent(); });
}

void BuildingFeatureUI::Show() {
    const BuildingFeatureEntity& entity = controller_.EntityIsBuilding();
    isActive_ = true;
    quantityIngredient_ = controller_.GetCollectedIngredients();
    fillPercent_.Set(entity.CalculatePercentageOfBuilding());
    percentText_ = PercentText(fillPercent_.Value());
    showsOpenGift_ = entity.ReceivedRewards();
    showsClosedGift_ = !showsOpenGift_;
    controller_.SetupCamera(true);
    emit changed();
}

void BuildingFeatureUI::Present(BuildingFeatureEntity& entity) {
    constexpr auto kCaller = "PresentationEntity";
    bus_.Broadcast(BuildingFeatureSetPageEvent{.pageIndex = HomePages::kHome}, kCaller);
    bus_.Broadcast(BuildingFeatureMoveHomeButtonsEvent{.playForward = true}, kCaller);
    bus_.Broadcast(BuildingFeatureActiveScrollRectSwipeEvent{.status = false}, kCaller);
    // Set before `Show`, whose signal makes the interface read it.
    inPresentationEntity_ = true;
    controller_.PresentationEntity(&entity);
    Show();
}

void BuildingFeatureUI::OnClickBtnClose() {
    // A second close finds the flag already down and sends nothing.
    if (!std::exchange(isActive_, false))
        return;
    effects_.Clear();
    feature_.buildButton.LeaveBuildMode();
    controller_.SetupCamera(false);
    // The counterpart of the event in `Present`, sent with the opposite status; the return to the
    // collection page below is for presentations only.
    bus_.Broadcast(BuildingFeatureActiveScrollRectSwipeEvent{.status = true}, "OnClickBtnClose");

    if (std::exchange(inPresentationEntity_, false)) {
        bus_.Broadcast(BuildingFeatureSetPageEvent{.pageIndex = HomePages::kCollection}, "OnClickBtnClose");
        controller_.PresentationEntity(nullptr);
    }
    emit changed();
}

QString BuildingFeatureUI::Title() const {
    return controller_.ShownEntity()->Data().entityName;
}

Tween BuildingFeatureUI::FillTo(float fill, double seconds) {
    // One form of the figure, as the bar fills and as it runs back for the next entity.
    return fillPercent_.To(fill, seconds).OnUpdate([this] {
        Set(percentText_, PercentText(fillPercent_.Value()));
    });
}

Routine BuildingFeatureUI::BuildEffect() {
    // Decided now, so that the chest of a finished entity never overtakes its last ingredient.
    const bool isFinished = controller_.CompletedAllElement();
    ShowMinusText();
    Set(quantityIngredient_, controller_.GetCollectedIngredients());
    co_await Seconds(kTimeFlyFxTrail);

    // Read after the wait, so when steps overlap each fill heads for the latest figure in the
    // save, not the one at its start.
    Tween fill = FillTo(controller_.EntityIsBuilding().CalculatePercentageOfBuilding(), kFillTime);
    if (isFinished)
        fill.OnComplete([this] { OpenChestEffect(); });
    effects_.Play(std::move(fill));
}

void BuildingFeatureUI::ShowMinusText() {
    Node& text = minusTexts_.Spawn();
    // A text from the pool may come back faded out by its last use, so its tweens and opacity are
    // reset.
    text.KillTweens();
    text.SetOpacity(1);
    // Spends follow each other quickly: each text darts clear of the next, and the older ones fade first.
    scope_.Play(text.MoveYTo(-190, kMinusTextTime).SetEase(Ease::OutCubic));
    scope_.Play(text.FadeTo(0, kMinusTextTime).SetEase(Ease::OutQuad));
    minusTexts_.DespawnAfter(text, kMinusTextTime);
}

void BuildingFeatureUI::OpenChestEffect() {
    // Both the end of a fill and the force event lead here, so the controller is asked first
    // whether a chest is due.
    if (!controller_.IsChestDue())
        return;
    Set(showsClosedGift_, false);
    BuildingFeatureEntity& entity = controller_.EntityIsBuilding();
    controller_.OpenBuildingChest(entity.Data().rewardList);
    entity.ReceiveRewardsEntity();
}

void BuildingFeatureUI::ActiveGiftBoxImage() {
    if (IsBuilding() && controller_.CompletedAllElement())
        Set(showsOpenGift_, true);
}

void BuildingFeatureUI::ResetFillPercent() {
    // A fill still running would write `fillPercent_` against the run back to 0.
    effects_.Clear();
    effects_.Play(FillTo(0, kResetTime).OnComplete([this] {
        bus_.Broadcast(BuildingFeatureScaleBuildButtonEvent{}, "ResetFillPercent");
    }));
    // Changed at once, while the bar is still running down for a second.
    showsClosedGift_ = true;
    showsOpenGift_ = false;
    emit changed();
}

} // namespace brivane
