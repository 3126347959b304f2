/*
 * Slides a plate with the start boosters into view and out again. Each booster is a prop of its
 * own that follows the plate, so moving the plate moves the set. A booster launched in between
 * leaves with its own handle, and the rest are dropped with the plate once the slide out has
 * ended.
 */
#include "level/boosters/DeliveryPlate.h"

#include "framework/config/GameGlobalConfig.h"
#include "framework/sound/SoundController.h"
#include "level/stage/LevelStage.h"

namespace brivane {

namespace {

constexpr double kSlideDuration = 0.5;

} // namespace

DeliveryPlate::DeliveryPlate(const LevelStage& stage, Vec2 startPos)
    : stage_(stage), plate_(stage.props.Spawn({"art/boosters/plate", {5.6, 1.54}}, startPos)) {
    // The x offsets run -1.35, 0, 1.35, which puts the second of three boosters over the middle.
    Vec2 place{-1.35f, 0.55f};
    for (const ResourceType booster : GameGlobalConfig::BOOSTERS_USED_INGAME) {
        boosters_[booster] = stage.props.Spawn(LookOf(booster), startPos);
        boosters_[booster]->Follow(*plate_, place);
        place.x += 1.35f;
    }
}

Routine DeliveryPlate::IEMoveIn(Vec2 position) {
    stage_.view.sound.PlayStartBoosterPlateAppear();
    co_await plate_->MoveTo(position, kSlideDuration).SetEase(Ease::InOutExpo);
}

Routine DeliveryPlate::IEMoveOut(Vec2 outPosition) {
    stage_.view.sound.PlayStartBoosterPlateAppear();
    co_await plate_->MoveTo(outPosition, kSlideDuration).SetEase(Ease::InBack);
    boosters_.clear();
    plate_.reset();
}

PropHandle DeliveryPlate::Launch(ResourceType booster) {
    PropHandle launched = std::move(boosters_.at(booster));
    // Without this the booster would go on being carried by the plate during its own flight.
    launched->StopFollowing();
    return launched;
}

PropLook DeliveryPlate::LookOf(ResourceType booster) {
    return {.art = "Icons/" + ResourceTypeName(booster).toLower(), .size = {1.25, 1.25}, .z = 3};
}

} // namespace brivane
