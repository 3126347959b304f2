#include "level/boosters/StartBoosterAnimations.h"

#include "framework/Services.h"
#include "framework/sound/SoundController.h"
#include "level/LevelModule.h"
#include "level/board/ViewItem.h"
#include "level/fx/InGameFxController.h"
#include "level/props/Impact.h"

namespace brivane {

namespace {

constexpr double kMoveDuration = 0.75;
constexpr double kTrailMoveDuration = 0.5;
constexpr double kDelayBeforeExplode = 0.75;

const PropLook kHalo{.art = "art/boosters/glow", .size = {3.6, 3.6}, .z = 2};
const PropLook kGlow{.art = "art/boosters/glow", .size = {1, 1}, .z = 1};

Tween Spin(Node& node, double secondsPerTurn) {
    return Tween::Float(0, -360, secondsPerTurn, [&node](float degrees) { node.SetRotation(degrees); })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever)
        .SetTarget(node.TweenLifetime());
}

/// A light that flies from the ball to a piece, and stays on it while the piece trembles.
Routine IEPlayTrailFx(LevelModule& level, ViewItem& piece, Prop& light) {
    const Burst trail{{{.art = "art/kit/sparkle", .size = 0.36f, .speed = 0.5f, .seconds = 0.35f}}};
    const Vec2 from = light.Position();
    const Vec2 to = piece.GetWorldPosition();
    Tween flight =
        light
            .MoveAlongBezier(from + (UnitDirection(from, to) + kBack) * 5, to + kBack, to, kTrailMoveDuration)
            .SetEase(Ease::InBack)
            .OnUpdate([&] { level.fx->PlayFxOneShot(trail, light.Position()); });
    co_await flight;

    level.scope.Play(light.ScaleTo(1.4f, 0.12).SetLoops(Tween::kForever, Loop::Yoyo));
    co_await piece.MoveTo(piece.Position() + kBack * 0.2f, kDelayBeforeExplode * 0.25);
    const Shake tremble{.seconds = kDelayBeforeExplode * 0.75, .strength = 0.05f, .vibrato = 100};
    co_await piece.ShakePosition(tremble, level.services.decorationRandom).SetEase(Ease::InBack);
}

} // namespace

Routine StartBoosterBoom::IEUseStartBoosterBoom(LevelModule& level, PropHandle boom, Vec2 endPos,
                                                std::function<void()> onPerform) {
    const Vec2 startPos = boom->Position() + kUp;
    // It swells as it is lobbed towards the viewer.
    level.scope.Play(boom->ScaleTo(1.6f, kMoveDuration).SetEase(Ease::OutBack));
    level.scope.Play(boom->RotateTo(200, kMoveDuration).SetEase(Ease::InQuad));
    co_await boom
        ->MoveAlongBezier(startPos + UnitDirection(startPos, endPos) + kBack, endPos + kBack * 5, endPos,
                          kMoveDuration)
        .SetEase(Ease::InCubic);

    PlayImpact(level, endPos, 3.4f);
    onPerform();
    level.services.sound.PlayStartBoosterBoomExplode();
    level.services.sound.PlayHammerHit();
}

Routine StartBoosterPropeller::IEUseStartBoosterPropeller(LevelModule& level, PropHandle propeller,
                                                          Vec2 endPos, std::function<void()> onPerform) {
    const Vec2 startPos = propeller->Position() + kUp;
    level.scope.Play(Spin(*propeller, 0.3));
    co_await propeller->MoveTo(startPos, 0.3);

    const Vec2 side = level.services.decorationRandom.Value() > 0.5f ? kRight : -kRight;
    level.services.sound.PlayPropellerFlying();
    co_await propeller->MoveAlongBezier(startPos + side * 5, endPos + side, endPos, kMoveDuration)
        .SetEase(Ease::InSine);

    PlayImpact(level, endPos, 1.7f);
    onPerform();
    level.services.sound.PlayHammerHit();
}

Routine StartBoosterLightBall::IEUseStartBoosterLightBall(LevelModule& level, PropHandle ball,
                                                          std::vector<ViewItem*> pieces,
                                                          std::function<void()> onPerform) {
    SoundController& sound = level.services.sound;
    const Vec2 centre;
    sound.PlayStartBoosterLightBallCharge();
    level.scope.Play(ball->ScaleTo(1.3f, kMoveDuration));
    co_await ball->MoveAlongBezier(ball->Position() + kUp * 2 + kBack * 3, centre + kBack, centre,
                                   kMoveDuration);

    std::vector<PropHandle> glows;
    glows.push_back(level.props->Spawn(kHalo, centre));
    glows.back()->SetScale(0.3f);
    level.scope.Play(glows.back()->ScaleTo(1, 1));
    level.scope.Play(Spin(*ball, 0.45));
    co_await Seconds(1);

    Scope trails(level.services.scheduler);
    for (ViewItem* piece : pieces) {
        sound.PlayStartBoosterLightBallShoot();
        glows.push_back(level.props->Spawn(kGlow, centre));
        trails.Start(IEPlayTrailFx(level, *piece, *glows.back()));
        co_await Seconds(level.services.decorationRandom.Range(0.075f, 0.15f));
    }
    co_await Seconds(kTrailMoveDuration + kDelayBeforeExplode);

    const Burst flash{{{.art = "art/boosters/glow", .size = 1.8f, .seconds = 0.35f},
                       {.art = "art/kit/sparkle", .count = 6, .size = 0.35f, .speed = 4}}};
    trails.Clear();
    for (const ViewItem* piece : pieces)
        level.fx->PlayFxOneShot(flash, piece->GetWorldPosition());
    level.fx->PlayFirework(centre);
    onPerform();
    sound.PlayStartBoosterLightBallPop();
    sound.OnTaptic(TypeTaptic::Medium);
    ball.reset();
    glows.clear();
    co_await Seconds(0.5);
}

} // namespace brivane
