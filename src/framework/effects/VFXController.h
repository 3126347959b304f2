#pragma once

#include "framework/effects/FlyingFillHeart.h"
#include "framework/effects/FlyingTarget3D.h"
#include "framework/pools/Pool.h"
#include "framework/resources/RewardData.h"
#include "framework/ui/Screen.h"
#include "framework/ui/Sprite.h"

namespace brivane {

class Bootstrap;
class EventManager;
class GameResourceManager;
struct HomeRequests;

Vec2 InsideUnitCircle(Random& random);

/// The layer of flying rewards, above every popup, and the coin flights that follow a level.
class VFXController final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QObject* sprites READ Sprites CONSTANT)

public:
    /// `decorationRandom` scatters and turns the flights; `home` hears how long they keep the counters busy.
    VFXController(const ViewServices& view, Random& decorationRandom, EventManager& bus, HomeRequests& home,
                  const GameResourceManager& resources, const Bootstrap& bootstrap);

    /// Lets the next coin flight start the counter.
    void ResetVariables() { onlyOnceIncreaseCoinTextAnimation_ = true; }
    void PlayFlyingCoin3DLobbyV2();
    void PlayFlyingCoin3DLobby(Vec2 start);
    void PlayFlyingPiggyCoin3DLobby();
    float GetLifeTimeFxFlyingLobby() const { return static_cast<float>(lobbyCoin_.TotalLifeTime()); }
    void PlayFxRefillHeart(int amount, std::function<void()> callback);

    /// `onComplete` runs when the effect's life time is over.
    void PlayOneShot(FlyingFx& fx, Vec2 start, Vec2 target, std::function<void()> onArrival = {},
                     std::function<void()> onComplete = {});
    void SetFxBusyInDuration(double duration, std::function<void()> onComplete = {});
    bool IsAnyFxPlaying() const { return playingFxCount_ > 0; }

    /// Each reward in turn rises from there and fades.
    void SpawnFlyUpRewardItemFX(Vec2 position, const RewardData& data);
    void Sparkle(Vec2 position);

    /// At rest and fully opaque, until it is given back.
    Sprite& SpawnSprite(const QString& art, float size, Vec2 position, const QString& text = {});
    void Despawn(Sprite& sprite);

    ObjectList<Sprite>* Sprites() { return &sprites_.Nodes(); }

private:
    /// Calls `launch` with each coin's number and starting point. `side` is 1 for the right, -1 for the left.
    void LaunchCoins(float side, const std::function<void(int, Vec2)>& launch);
    void FlyCoin(Vec2 start, const QString& landmark, std::function<void()> onArrival,
                 std::function<void()> onComplete);
    Routine FlyUp(Vec2 position, RewardData data);

    Random& decorationRandom_;
    EventManager& bus_;
    HomeRequests& home_;
    const GameResourceManager& resources_;
    const Bootstrap& bootstrap_;
    SimplePool<Sprite> sprites_;
    FlyingTarget3D lobbyCoin_;
    FlyingFillHeart fillHeart_;
    int playingFxCount_ = 0;
    bool onlyOnceIncreaseCoinTextAnimation_ = true;
};

} // namespace brivane
