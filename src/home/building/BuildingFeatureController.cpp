/*
 * Holds the desserts, tracks which one is under construction and animates its model. Build takes a
 * step in the entity first and shows it afterwards: an ingredient flies to the layer, and a
 * delayed check tells the bus whether the dessert is complete. The saved state is therefore ahead
 * of the picture while flights last. Start must run once before building, to find the current
 * dessert; SetBuildNextEntity then advances it one at a time.
 */
#include "home/building/BuildingFeatureController.h"

#include "framework/bus/EventManager.h"
#include "framework/config/Bootstrap.h"
#include "framework/config/ConfigNode.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/requests/HomeRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/rewards/RewardPopups.h"
#include "framework/sound/SoundController.h"
#include "framework/ui/Landmarks.h"
#include "framework/user/PlayerDataManager.h"

namespace brivane {

namespace {

// 0.1 + 1.2 = 1.3 seconds from a step to its completion check.
constexpr double kBuildEffectDelay = BuildingFeatureController::kLogInterval + 1.2;
constexpr float kRestZoom = 0.92f;
constexpr float kCloseZoom = 1.2f;
constexpr float kShadowOpacity = 0.7f;
constexpr Vec2 kPosNotify{0, -400};

} // namespace

QString PercentText(float fraction) {
    // The margin keeps 0.46, which a float holds as 0.45999, from reading 45.
    return QString("%1%").arg(static_cast<int>(fraction * 100 + 0.001f));
}

BuildingFeatureController::BuildingFeatureController(const ViewServices& view, const Uses& uses)
    : ViewModel(view),
      uses_(uses),
      config_(BuildingFeatureConfig::FromConfig(ConfigNode::Load("config/building.json"))),
      statue_(view.scheduler),
      flights_(view.scheduler) {
    // The count before each insertion serves as the id, so ids run from 0 in config order and
    // equal the index that `buildingId_` uses.
    for (const auto& data : config_.entities)
        entities_.Emplace(uses.bus, uses.playerData, entities_.Count(), data);
    posDisplay_.SetScale(kRestZoom);

    scope_.Listen(uses.home.UpdateProgressBuilding, [this](int amount) { UpdateProgressBuilding(amount); });
    scope_.Listen(uses.home.ShowBuildingModel, [this](bool isShown) { ShowModel(isShown); });
}

void BuildingFeatureController::Start() {
    int id = 0;
    // Initialises the desserts already left behind and stops at the first that is not. The bound
    // keeps the last one as a candidate even if all have moved on: with ten desserts the id ends
    // at 9 at most, which stays a valid index.
    while (id < entities_.Count() - 1 && entities_[id].HasMovedOn())
        entities_[id++].Init();
    BeginEntity(id);
    outOfEntity_ = IsLastEntity() && CompletedAllElement();
    SetRotateAnimation(true);
}

void BuildingFeatureController::UpdateProgressBuilding(int quantityCollectionIngredient) {
    uses_.playerData.BFSetCollectedIngredients(quantityCollectionIngredient);
    emit changed();
}

int BuildingFeatureController::GetCollectedIngredients() const {
    return uses_.playerData.BFGetCollectedIngredients();
}

bool BuildingFeatureController::Build() {
    // An empty step means that nothing could be built; no sound, flight or check follows, and the
    // caller learns of it from the false result.
    const auto step = EntityIsBuilding().BuildEntity();
    if (!step)
        return false;
    scope_.Start(PlayFlyingTweens(*step));
    scope_.After(
        kBuildEffectDelay, [this] { CheckEntityComplete(); }, Clock::Real);
    // Sent at once, since the entity has already taken the step; listeners do not wait for the
    // flight.
    ProgressChanged();
    return true;
}

void BuildingFeatureController::SetBuildNextEntity() {
    // On the last dessert this returns before SetDoneEntity, so that dessert stays the current
    // one, and each further call shows the notice again.
    outOfEntity_ = IsLastEntity();
    if (outOfEntity_) {
        uses_.toasts.CreateNotification("Coming soon.", kPosNotify);
        return;
    }
    // Must precede BeginEntity, which changes `buildingId_` and with it what EntityIsBuilding
    // refers to.
    EntityIsBuilding().SetDoneEntity();
    BeginEntity(buildingId_ + 1);
    SetRotateAnimation(false);
}

void BuildingFeatureController::OpenBuildingChest(const std::vector<RewardElement>& rewards) {
    for (const RewardElement& reward : rewards)
        uses_.resources.SetResourceQuantity(reward.Amount, reward.RewardType);
    uses_.rewards.ShowChestReward(ToRewardData(rewards), false, ChestType::Building, 0);
}

void BuildingFeatureController::PresentationEntity(BuildingFeatureEntity* entity) {
    Set(entityIsDisplaying_, entity);
}

void BuildingFeatureController::SetupCamera(bool isClose) {
    // Drops a zoom still under way, so that moving in and straight back out ends at the zoom asked
    // for last.
    posDisplay_.KillTweens();
    scope_.Play(posDisplay_.ScaleTo(isClose ? kCloseZoom : kRestZoom, 0.25));
}

void BuildingFeatureController::SetupIngame() {
    ShowModel(false);
    uses_.toasts.ClearAll();
}

void BuildingFeatureController::ShowShadow(bool isShown) {
    // Darkens almost at once and clears more slowly.
    scope_.Play(isShown ? shadow_.To(kShadowOpacity, 0.01) : shadow_.To(0, 0.2));
}

int BuildingFeatureController::GetNumberOfHoldBuildButton() const {
    // At least 1, so that a press with nothing to spend still makes a step. The button needs that
    // step to open the intro, claim a chest or move on.
    return std::max(EntityIsBuilding().GetTotalNumberOfBuildButtonClicksPossible(), 1);
}

int BuildingFeatureController::CountEntitysCompleted() const {
    return static_cast<int>(std::ranges::count_if(entities_.Entries(), &BuildingFeatureEntity::DidComplete));
}

// Shared by Start and SetBuildNextEntity. It records the dessert as under construction and sends
// both signals, because the shown entity and the number of complete ones may differ afterwards.
void BuildingFeatureController::BeginEntity(int id) {
    buildingId_ = id;
    uses_.playerData.BuildingFeatureSetStatusBuildingEntity(id, true);
    EntityIsBuilding().Init();
    emit changed();
    ProgressChanged();
}

void BuildingFeatureController::ShowModel(bool isShown) {
    posDisplay_.SetActive(isShown);
    SetRotateAnimation(isShown);
}

// `step` is taken by value because the routine outlives the call in Build that made it.
Routine BuildingFeatureController::PlayFlyingTweens(BuildingFeatureEntity::Step step) {
    view_.sound.PlayDefaultButtonSound();
    view_.sound.OnTaptic(TypeTaptic::Medium);

    const Vec2 start = view_.landmarks.PositionOf("BuildButton");
    // GetFrom answers in canvas units from the centre, so the offset is scaled by the model's
    // present zoom: 100 units become 92 at rest and 120 close up. The target is fixed before
    // take-off and does not follow a later zoom.
    const Vec2 target =
        view_.landmarks.PositionOf("BuildingModel") + step.element->GetFrom(step.fill) * posDisplay_.ScaleX();
    FlyingIngredientBuilding& piece = flights_.Spawn(start);
    co_await piece.Play(start, target, view_.scheduler, uses_.decorationRandom);
    flights_.Despawn(piece);
    // The layer rises after the flight, not at the step. Flights may land out of order, which
    // UpdateFillProgress allows for.
    step.element->UpdateFillProgress(step.fill);
}

void BuildingFeatureController::CheckEntityComplete() {
    uses_.bus.Broadcast(BuildingFeatureUIBuildEffect{}, "PlayFlyingTweens");
    uses_.bus.Broadcast(BuildingFeatureCanChangeArtNextButtonEvent{.status = CompletedAllElement()},
                        "CheckEntityComplete");
}

} // namespace brivane
