/*
 * Sets off particles, a camera shake and a haptic together, and waits for none of them.
 */
#include "level/stage/Impact.h"

#include "framework/sound/SoundController.h"
#include "level/stage/BoardCamera.h"
#include "level/stage/InGameFxController.h"
#include "level/stage/LevelStage.h"

namespace brivane {

void PlayImpact(const LevelStage& stage, Vec2 position, float size) {
    // At size 2.6 the smoke puffs are 0.78 cells and the stars' top speed is 7.8; the stars' own
    // size stays fixed.
    const Burst burst{{
        {.art = "art/tools/smoke", .count = 8, .size = size * 0.3f, .speed = size * 1.4f, .spin = 90},
        {.art = "art/tools/impact", .size = size, .seconds = 0.35f},
        {.art = "art/kit/star", .count = 7, .size = 0.35f, .speed = size * 3, .gravity = 12, .spin = 400},
    }};
    stage.fx.PlayFxOneShot(burst, position);
    stage.camera.Shake();
    stage.view.sound.OnTaptic(TypeTaptic::Medium);
}

} // namespace brivane
