/*
 * Plays the tools' animations as coroutines that spawn props, move them and call back at the
 * moment the tool takes effect. Awaited tweens set the pace, while those played on the scope run
 * alongside and are timed to fit. Props are held in local handles, so they return to the pool when
 * the routine ends, and a routine has to wait out any exit it wants seen. The stage is held by
 * reference and must outlive the routine.
 */
#include "level/tools/ToolAnimations.h"

#include "engine/Scope.h"
#include "framework/sound/SoundController.h"
#include "level/stage/Impact.h"
#include "level/stage/InGameFxController.h"
#include "level/stage/LevelStage.h"
#include "level/stage/PropLayer.h"

namespace brivane {

namespace {

constexpr double kMoveDuration = 0.75;

const PropLook kHammer{"art/tools/hammer", {2.6, 2.6}, {0.5, 0.92}};
const PropLook kBow{"art/tools/bow", {0.95, 1.9}};
const PropLook kArrow{"art/tools/arrow", {1.4, 0.35}, {1, 0.5}, 2};
const PropLook kArcheryTarget{"art/tools/target", {1.2, 1.2}, {0.3, 0.5}, 1};
const PropLook kBullet{"art/tools/cannonball", {0.8, 0.8}};
const PropLook kCarriage{"art/tools/cannon_carriage", {1.9, 0.95}, {0.5, 0.5}, 1};
const PropLook kBarrel{"art/tools/cannon_barrel", {1.25, 2}, {0.5, 0.75}, 2};
const PropLook kDial{"art/tools/shuffle_dial", {2.6, 2.6}};
const PropLook kDialArrows{"art/tools/shuffle_arrows", {2.6, 2.6}, {0.5, 0.5}, 1};

// Leaves one unit along the straight line to the end and comes in from 5 * 0.31 = 1.55 cells above
// it.
Tween FlyFromBar(Node& tool, Vec2 end) {
    const Vec2 start = tool.Position();
    return tool.MoveAlongBezier(start + UnitDirection(start, end), end + kBack * 5, end, kMoveDuration)
        .SetEase(Ease::OutSine);
}

} // namespace

Routine ToolHammer::IEUseHammer(const LevelStage& stage, Vec2 start, Vec2 end,
                                std::function<void()> onPerform) {
    constexpr float kStartScale = 0.25f;
    // The hammer swings about its grip, which is held here so that the head comes down on the cell.
    const Vec2 grip = end + Vec2{1.7f, 0.9f};

    const PropHandle hammer = stage.props.Spawn(kHammer, start);
    hammer->SetScale(kStartScale);
    hammer->SetRotation(-35);
    // Growth and turn take about 0.71 s and 0.64 s, inside the 0.75 s flight, so the swing starts
    // at full size and 45 degrees with no other rotation running.
    stage.scope.Play(hammer->ScaleTo(1, 0.95 * kMoveDuration).SetEase(Ease::OutBack));
    stage.scope.Play(hammer->RotateTo(45, 0.85 * kMoveDuration).SetEase(Ease::OutSine));
    co_await FlyFromBar(*hammer, grip);

    Tween swing;
    // A slow draw back to -5 degrees, then a fast blow to 90: the hit lands 0.5 s after the
    // flight.
    swing.Append(hammer->RotateTo(-5, 0.38)).Append(hammer->RotateTo(90, 0.12).SetEase(Ease::InQuad));
    co_await swing;

    PlayImpact(stage, end, 2.6f);
    onPerform();
    stage.view.sound.PlayHammerHit();
    stage.scope.Play(hammer->ScaleTo(kStartScale, kMoveDuration).SetEase(Ease::InBack));
    stage.scope.Play(hammer->RotateTo(-35, kMoveDuration).SetEase(Ease::InSine));
    // The way in, reversed: up from the grip, then back to the start along the same line.
    co_await hammer
        ->MoveAlongBezier(grip + kBack * 5, start - UnitDirection(start, end), start, kMoveDuration)
        .SetEase(Ease::InSine);
}

Routine ToolBow::IEUseBow(const LevelStage& stage, Vec2 start, Vec2 end,
                          std::function<void(float)> onUpdate) {
    // The shot starts and ends off the screen, so bow and target stand on the row's end cells, inside the
    // board's frame however narrow the window, and the arrow is shown only between them.
    const Vec2 nocked = start + kRight * (kRunUp + 0.9f);
    const Vec2 bullseye = end - kRight * 1.35f;
    const PropHandle bow = stage.props.Spawn(kBow, nocked - kRight * 0.85f);
    const PropHandle arrow = stage.props.Spawn(kArrow, nocked);
    const PropHandle target = stage.props.Spawn(kArcheryTarget, bullseye);
    // Plain pointers for the loops; the handles above still own the props.
    const std::array props{bow.get(), arrow.get(), target.get()};
    for (Prop* prop : props) {
        prop->SetScale(0);
        stage.scope.Play(prop->ScaleTo(1, 0.45 * kMoveDuration));
    }

    const auto fly = [&](float x) {
        // Holds the arrow between its two stops while onUpdate gets the unclamped x, so the caller
        // sees the whole run from start to end. Unlike std::clamp, this form is defined even if a
        // short row puts nocked to the right of bullseye; the result is then bullseye.
        arrow->SetX(std::min(std::max(x, nocked.x), bullseye.x));
        onUpdate(x);
    };
    // The callback refers to locals of this routine, so the tween is bound to the arrow's
    // lifetime.
    stage.scope.Play(Tween::Float(start.x, end.x, kMoveDuration, fly)
                         .SetEase(Ease::InExpo)
                         .SetTarget(arrow->TweenLifetime()));
    stage.scope.Play(bow->PunchScale({-0.35f, 0.1f}, 0.4).SetDelay(0.85 * kMoveDuration));
    stage.scope.Play(target->PunchScale({-0.2f, 0.25f}, 0.4).SetDelay(kMoveDuration));

    SoundController& sound = stage.view.sound;
    Tween shot;
    shot.InsertCallback(0.35 * kMoveDuration, [&sound] { sound.PlayArrowStart(); })
        .InsertCallback(0.7 * kMoveDuration, [&sound] { sound.PlayArrowHit(); })
        .AppendInterval(0.5 * kMoveDuration + 0.45);
    co_await shot;

    for (Prop* prop : props)
        stage.scope.Play(prop->MoveYTo(prop->Y() - 20, 0.5));
    sound.OnTaptic(TypeTaptic::Medium);
    // Matches the drop, so the handles release the props only after they have fallen 20 cells.
    co_await Seconds(0.5);
}

Routine ToolCannon::IEUseCannon(const LevelStage& stage, const Signal<Vec2>& slideToolBar, Vec2 start,
                                Vec2 end, std::function<void()> onShoot) {
    const PropHandle carriage = stage.props.Spawn(kCarriage, start);
    const PropHandle barrel = stage.props.Spawn(kBarrel, start);
    // Only the position is shared, so the carriage carries the barrel along while the barrel
    // squashes and springs back alone.
    barrel->Follow(*carriage);
    // Paired with the opposite signal at the end, once the carriage is back at its start.
    slideToolBar(-kUp);
    co_await carriage->MoveTo(end, kMoveDuration).SetEase(Ease::OutExpo);

    const Vec2 crouched(1.3f, 0.72f);
    co_await barrel->ScaleTo(crouched, 0.45).SetEase(Ease::InQuad);

    stage.scope.Play(barrel->ScaleTo(1, 0.4).SetEase(Ease::OutElastic));
    // The flash sits at the muzzle, 1.3 cells above the carriage's stop.
    PlayImpact(stage, end + kUp * 1.3f, 1.8f);
    onShoot();
    stage.view.sound.PlayCannonFire();
    co_await carriage->MoveTo(start, kMoveDuration).SetEase(Ease::OutBack);
    slideToolBar(kUp);
}

Routine ToolCannon::IEFlyBullet(const LevelStage& stage, Vec2 start, Vec2 end,
                                std::function<void(float)> onUpdate) {
    const Burst trail{
        {{.art = "art/tools/smoke", .size = 0.55f, .speed = 0.6f, .spin = 90, .seconds = 0.45f}}};
    const PropHandle bullet = stage.props.Spawn(kBullet, start);
    // The update captures locals by reference, which holds because the flight is awaited here.
    // Each update leaves one puff and reports the bullet's height, so the caller can act on what
    // it has passed.
    Tween flight = bullet->MoveTo(end, 0.5).SetEase(Ease::Linear).OnUpdate([&] {
        stage.fx.PlayFxOneShot(trail, bullet->Position());
        onUpdate(bullet->Y());
    });
    co_await flight;
}

Routine ToolShuffle::IEPerformShuffle(const LevelStage& stage, Vec2 start, Vec2 end) {
    constexpr double kSpinDuration = 2.5;
    const PropHandle dial = stage.props.Spawn(kDial, start);
    const PropHandle arrows = stage.props.Spawn(kDialArrows, start);
    arrows->Follow(*dial);
    const std::array props{dial.get(), arrows.get()};
    for (Prop* prop : props) {
        prop->SetScale(0.35f);
        stage.scope.Play(prop->ScaleTo(1, kMoveDuration).SetEase(Ease::OutBack));
        // Starts at 0.75 + 2.5 - 0.25 = 3 s and ends at 3.25 s, together with the spin. Both props
        // need their own scaling, as following copies only the position.
        stage.scope.Play(
            prop->ScaleTo(0, 0.25).SetEase(Ease::InBack).SetDelay(kMoveDuration + kSpinDuration - 0.25));
    }
    stage.view.sound.PlayShuffle();
    co_await FlyFromBar(*dial, end);

    const Burst sparkle{{{.art = "art/kit/sparkle", .count = 3, .size = 0.4f, .speed = 6, .spin = 200}}};
    Tween sparkles;
    sparkles.AppendCallback([&] { stage.fx.PlayFxOneShot(sparkle, end); }).AppendInterval(0.1);
    // Loops without end, so it is bound to the dial and goes when the dial does.
    stage.scope.Play(sparkles.SetLoops(Tween::kForever).SetTarget(dial->TweenLifetime()));
    // Five whole turns, so the arrows stop at the angle they started from.
    co_await arrows->RotateTo(-5 * 360, kSpinDuration).SetEase(Ease::InOutSine);
    stage.view.sound.OnTaptic(TypeTaptic::Medium);
}

} // namespace brivane
