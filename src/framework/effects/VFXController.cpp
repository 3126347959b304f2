/*
 * Supplies the sprites of flying effects, launches the lobby's coin flights and counts the effects
 * that are running. Coins go through `LaunchCoins`, which staggers their starts, `FlyCoin`, which
 * finds the counter they head for, and `PlayOneShot`, which starts the flight and marks it busy
 * for its life time. The flights call back into `SpawnSprite`, `Sparkle` and `Despawn`, so their
 * sprites come from one pool and return to it. Arrival is reported by the flight itself,
 * completion by a timer.
 */
#include "framework/effects/VFXController.h"

#include "engine/Random.h"
#include "framework/bus/EventManager.h"
#include "framework/config/Stage.h"
#include "framework/requests/HomeRequests.h"
#include "framework/rewards/RewardItem.h"
#include "framework/ui/Landmarks.h"

#include <numbers>

namespace brivane {

namespace {

// `turns` is a share of the full circle: 0.25 gives {0, 1}, straight up.
Vec2 Direction(float turns) {
    const float radians = turns * 2 * std::numbers::pi_v<float>;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

Vec2 InsideUnitCircle(Random& random) {
    // Area grows with the square of the radius, so the square root spreads points evenly over the
    // disc; the plain value would crowd them at the centre.
    const float reach = std::sqrt(random.Value());
    return Direction(random.Value()) * reach;
}

// The flights are given `*this` while it is still being built, which works because their
// constructors only store the reference.
VFXController::VFXController(const ViewServices& view, Random& decorationRandom, EventManager& bus,
                             HomeRequests& home, const GameResourceManager& resources,
                             const Bootstrap& bootstrap)
    : Screen(view, Layer::Effects),
      decorationRandom_(decorationRandom),
      bus_(bus),
      home_(home),
      resources_(resources),
      bootstrap_(bootstrap),
      sprites_(view_.scheduler),
      lobbyCoin_({view_.scheduler, *this, decorationRandom, view_.sound}),
      fillHeart_({view_.scheduler, *this, decorationRandom, view_.sound}) {}

void VFXController::PlayFlyingCoin3DLobbyV2() {
    LaunchCoins(1, [this](int, Vec2 start) { PlayFlyingCoin3DLobby(start); });
}

void VFXController::PlayFlyingCoin3DLobby(Vec2 start) {
    // The flag is taken at launch, not on completion, so of several coins in the air just the
    // first one launched starts the counter.
    FlyCoin(start, "coinCounter", {},
            [this, startsCounter = std::exchange(onlyOnceIncreaseCoinTextAnimation_, false)] {
                if (startsCounter)
                    bus_.Broadcast(RunCoinTextAnimationHomeEvent{}, "IEIncreaseCoinTextAnimation");
            });
}

void VFXController::PlayFlyingPiggyCoin3DLobby() {
    LaunchCoins(-1, [this](int number, Vec2 start) {
        // Coin 0 is launched first, so the piggy counter starts once per volley, and on arrival
        // rather than at the end of the life time.
        const auto onArrival = [this, number] {
            if (number == 0)
                bus_.Broadcast(RunPiggyCoinTextAnimationHomeEvent{}, "PlayFlyingPiggyCoin3DLobby");
        };
        FlyCoin(start, "piggyCounter", onArrival, {});
    });
}

void VFXController::PlayFxRefillHeart(int amount, std::function<void()> callback) {
    fillHeart_.Setup(amount);
    fillHeart_.Play({}, view_.landmarks.PositionOf("heartCounter"), std::move(callback));
}

void VFXController::PlayOneShot(FlyingFx& fx, Vec2 start, Vec2 target, std::function<void()> onArrival,
                                std::function<void()> onComplete) {
    fx.Play(start, target, std::move(onArrival));
    SetFxBusyInDuration(fx.LifeTime(), std::move(onComplete));
}

void VFXController::SetFxBusyInDuration(double duration, std::function<void()> onComplete) {
    // Effects overlap, so this is a count and not a flag; one that ends leaves the others busy.
    ++playingFxCount_;
    scope_.After(duration, [this, onComplete = std::move(onComplete)] {
        // The count drops before `onComplete` runs, so the callback already sees this effect as
        // over.
        --playingFxCount_;
        if (onComplete)
            onComplete();
    });
}

void VFXController::SpawnFlyUpRewardItemFX(Vec2 position, const RewardData& data) {
    scope_.Start(FlyUp(position, data));
}

void VFXController::Sparkle(Vec2 position) {
    constexpr int kSparks = 4;
    constexpr double kTime = 0.45;
    // One random turn for the whole burst keeps the four sparks a quarter turn apart.
    const float firstTurn = decorationRandom_.Value();
    for (int i = 0; i < kSparks; ++i) {
        Sprite& spark = SpawnSprite("art/kit/sparkle", 64, position);
        const Vec2 end = position + Direction(firstTurn + static_cast<float>(i) / kSparks) * 95;
        scope_.Play(spark.ScaleTo(0, kTime).SetEase(Ease::InQuad));
        // Both tweens last `kTime`, so the spark has shrunk to nothing when the end of its move
        // gives it back.
        scope_.Play(spark.MoveTo(end, kTime).OnComplete([this, &spark] { Despawn(spark); }));
    }
}

Sprite& VFXController::SpawnSprite(const QString& art, float size, Vec2 position, const QString& text) {
    // The layer switches itself on with the first sprite, so callers need not do it.
    if (!IsActive())
        SetActive(true);
    Sprite& sprite = sprites_.Spawn(position);
    sprite.SetLook(art, size, text);
    // A pooled sprite may come back from a spark shrunk to 0 or a label faded to 0, so both values
    // are set again.
    sprite.SetScale(1);
    sprite.SetOpacity(1);
    return sprite;
}

void VFXController::Despawn(Sprite& sprite) {
    // Tweens are stopped first; one left running would go on changing the sprite after the pool
    // hands it out again.
    sprite.KillTweens();
    sprites_.Despawn(sprite);
}

// `launch` may be a temporary of the caller, so the delayed calls hold copies of it.
void VFXController::LaunchCoins(float side, const std::function<void(int, Vec2)>& launch) {
    constexpr int kNumberOfCoin = 6;
    constexpr double kStartDelay = 0.25;
    constexpr double kDelayBetweenEachCoin = 0.1;
    constexpr float kScatter = 3.5;
    // This is in units of `kUnit`. For side 1 the centre is {384, -640}, and the scatter takes a
    // coin's middle out to x = (6 + 1.75) * 64 = 496, inside the stage's half width of 540.
    const Vec2 centre{6 * side, -10};
    // The scatter is narrowed sideways, to keep every coin on the stage.
    for (int number = 0; number < kNumberOfCoin; ++number)
        scope_.After(kStartDelay + kDelayBetweenEachCoin * number, [=, this] {
            const Vec2 offset = InsideUnitCircle(decorationRandom_) * kScatter;
            launch(number, (centre + Vec2{offset.x / 2, offset.y}) * FlyingTarget3D::kUnit);
        });
}

void VFXController::FlyCoin(Vec2 start, const QString& landmark, std::function<void()> onArrival,
                            std::function<void()> onComplete) {
    home_.AddConsumableFxDuration(static_cast<float>(lobbyCoin_.LifeTime()));
    // The second argument is the middle of the stage's top edge, at y = 1920 / 2 = 960.
    const Vec2 target = view_.landmarks.PositionOf(landmark, {0, kStageSize.y / 2});
    PlayOneShot(lobbyCoin_, start, target, std::move(onArrival), std::move(onComplete));
}

// `data` is taken by value because the loop goes on reading it across waits, when the caller's
// object may be gone.
Routine VFXController::FlyUp(Vec2 position, RewardData data) {
    constexpr double kAnimTime = 3.35;
    constexpr double kFadeDelay = 0.15;
    for (const ResourceReward& reward : data.Rewards()) {
        const RewardItem look = RewardItem::From(resources_, bootstrap_, reward);
        Sprite& label = SpawnSprite(look.icon, 130, position, look.text);
        // The fade ends with the rise, at 0.15 + 3.2 = 3.35 seconds, so the label is already
        // invisible when it is given back.
        scope_.Play(label.FadeTo(0, kAnimTime - kFadeDelay).SetDelay(kFadeDelay));
        scope_.Play(
            label.MoveYTo(position.y + 100, kAnimTime).SetEase(Ease::Linear).OnComplete([this, &label] {
                Despawn(label);
            }));
        // The labels start at one spot, so the wait keeps them apart; it is much shorter than a
        // rise, and several are in the air together.
        co_await Seconds(0.2);
    }
}

} // namespace brivane
