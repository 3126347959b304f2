/*
 * Plays the flights of the start boosters and calls `onPerform` at the moment of impact, so the
 * board changes exactly when the effect shows. The boom and the propeller each fly one prop to one
 * point. The light ball instead charges in the centre, sends a light to each piece in turn and
 * then strikes all of them together. Each routine takes its prop by handle and keeps it until the
 * routine ends, or, for the ball, until the pop.
 */
#include "level/boosters/StartBoosterAnimations.h"

#include "framework/sound/SoundController.h"
#include "level/board/ViewItem.h"
#include "level/stage/Impact.h"
#include "level/stage/InGameFxController.h"
#include "level/stage/LevelStage.h"

namespace brivane {

namespace {

constexpr double kMoveDuration = 0.75;
constexpr double kTrailMoveDuration = 0.5;
constexpr double kDelayBeforeExplode = 0.75;

const PropLook kHalo{.art = "art/boosters/glow", .size = {3.6, 3.6}, .z = 2};
const PropLook kGlow{.art = "art/boosters/glow", .size = {1, 1}, .z = 1};

// One turn ends at the angle where the next begins, and the linear ease keeps the speed even
// across that seam. The loop has no end and holds the node by reference, so it is tied to the
// node's lifetime.
Tween Spin(Node& node, double secondsPerTurn) {
    return Tween::Float(0, -360, secondsPerTurn, [&node](float degrees) { node.SetRotation(degrees); })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever)
        .SetTarget(node.TweenLifetime());
}

/// A light that flies from the ball to a piece, and stays on it while the piece trembles.
Routine IEPlayTrailFx(const LevelStage& stage, ViewItem& piece, Prop& light) {
    const Burst trail{{{.art = "art/kit/sparkle", .size = 0.36f, .speed = 0.5f, .seconds = 0.35f}}};
    const Vec2 from = light.Position();
    const Vec2 to = piece.GetWorldPosition();
    Tween flight =
        light
            .MoveAlongBezier(from + (UnitDirection(from, to) + kBack) * 5, to + kBack, to, kTrailMoveDuration)
            .SetEase(Ease::InBack)
            .OnUpdate([&] { stage.fx.PlayFxOneShot(trail, light.Position()); });
    // The update callback refers to locals of this routine, so the flight is awaited here.
    co_await flight;

    // This pulse never finishes, so it is played alongside; awaiting it would block the routine
    // for good.
    stage.scope.Play(light.ScaleTo(1.4f, 0.12).SetLoops(Tween::kForever, Loop::Yoyo));
    // The pull back takes 0.1875 s and the tremble 0.5625 s, together the 0.75 s that the light
    // ball allows before it explodes.
    co_await piece.MoveTo(piece.Position() + kBack * 0.2f, kDelayBeforeExplode * 0.25);
    const Shake tremble{.seconds = kDelayBeforeExplode * 0.75, .strength = 0.05f, .vibrato = 100};
    co_await piece.ShakePosition(tremble, stage.decorationRandom).SetEase(Ease::InBack);
}

} // namespace

Routine StartBoosterBoom::IEUseStartBoosterBoom(const LevelStage& stage, PropHandle boom, Vec2 endPos,
                                                std::function<void()> onPerform) {
    // Only the first control point is built from this raised position; the boom itself sets off
    // from where it is.
    const Vec2 startPos = boom->Position() + kUp;
    // It swells as it is lobbed towards the viewer.
    stage.scope.Play(boom->ScaleTo(1.6f, kMoveDuration).SetEase(Ease::OutBack));
    stage.scope.Play(boom->RotateTo(200, kMoveDuration).SetEase(Ease::InQuad));
    co_await boom
        ->MoveAlongBezier(startPos + UnitDirection(startPos, endPos) + kBack, endPos + kBack * 5, endPos,
                          kMoveDuration)
        .SetEase(Ease::InCubic);

    PlayImpact(stage, endPos, 3.4f);
    onPerform();
    stage.view.sound.PlayStartBoosterBoomExplode();
    stage.view.sound.PlayHammerHit();
}

Routine StartBoosterPropeller::IEUseStartBoosterPropeller(const LevelStage& stage, PropHandle propeller,
                                                          Vec2 endPos, std::function<void()> onPerform) {
    const Vec2 startPos = propeller->Position() + kUp;
    stage.scope.Play(Spin(*propeller, 0.3));
    // The rise of 0.3 s and the flight of 0.75 s put the impact 1.05 s after the start, the same
    // for every target.
    co_await propeller->MoveTo(startPos, 0.3);

    // Both control points lie on the chosen side, 5 units out at the start and 1 at the target, so
    // the path bulges that way.
    const Vec2 side = stage.decorationRandom.Value() > 0.5f ? kRight : -kRight;
    stage.view.sound.PlayPropellerFlying();
    co_await propeller->MoveAlongBezier(startPos + side * 5, endPos + side, endPos, kMoveDuration)
        .SetEase(Ease::InSine);

    PlayImpact(stage, endPos, 1.7f);
    onPerform();
    stage.view.sound.PlayHammerHit();
}

Routine StartBoosterLightBall::IEUseStartBoosterLightBall(const LevelStage& stage, PropHandle ball,
                                                          std::vector<ViewItem*> pieces,
                                                          std::function<void()> onPerform) {
    SoundController& sound = stage.view.sound;
    const Vec2 centre;
    sound.PlayStartBoosterLightBallCharge();
    stage.scope.Play(ball->ScaleTo(1.3f, kMoveDuration));
    co_await ball->MoveAlongBezier(ball->Position() + kUp * 2 + kBack * 3, centre + kBack, centre,
                                   kMoveDuration);

    std::vector<PropHandle> glows;
    glows.push_back(stage.props.Spawn(kHalo, centre));
    glows.back()->SetScale(0.3f);
    stage.scope.Play(glows.back()->ScaleTo(1, 1));
    stage.scope.Play(Spin(*ball, 0.45));
    co_await Seconds(1);

    // Declared after `glows`, so it is destroyed first: its routines hold references to those
    // lights.
    Scope trails(stage.view.scheduler);
    for (ViewItem* piece : pieces) {
        sound.PlayStartBoosterLightBallShoot();
        glows.push_back(stage.props.Spawn(kGlow, centre));
        // The reference is to the prop, not to its handle, so the vector may move its handles as
        // it grows.
        trails.Start(IEPlayTrailFx(stage, *piece, *glows.back()));
        co_await Seconds(stage.decorationRandom.Range(0.075f, 0.15f));
    }
    // Counted from the last launch, 0.5 s of flight and 0.75 s of trembling let the last piece
    // finish. Pieces reached earlier just wait with their light.
    co_await Seconds(kTrailMoveDuration + kDelayBeforeExplode);

    const Burst flash{{{.art = "art/boosters/glow", .size = 1.8f, .seconds = 0.35f},
                       {.art = "art/kit/sparkle", .count = 6, .size = 0.35f, .speed = 4}}};
    // The trails refer to the pieces, so they are stopped before `onPerform` takes those out of
    // play. The flashes also come first, because they read the pieces' positions.
    trails.Clear();
    for (const ViewItem* piece : pieces)
        stage.fx.PlayFxOneShot(flash, piece->GetWorldPosition());
    stage.fx.PlayFirework(centre);
    onPerform();
    sound.PlayStartBoosterLightBallPop();
    sound.OnTaptic(TypeTaptic::Medium);
    ball.reset();
    glows.clear();
    co_await Seconds(0.5);
}

} // namespace brivane
