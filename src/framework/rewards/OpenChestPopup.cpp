/*
 * Puts a chest animation in front of the reward popup. The items' roll-out and the tween share
 * kOpenTime, so the chest opens as the items are due.
 */
#include "framework/rewards/OpenChestPopup.h"

#include "framework/bus/EventManager.h"
#include "framework/sound/SoundController.h"

namespace brivane {

namespace {

constexpr double kOpenTime = 1.5;

} // namespace

void OpenChestPopup::InitOpenChestPopup(const RewardData& data, bool fallback, ChestType chestType,
                                        int chestId) {
    InitPopup(data, fallback, false);
    RollOutItems(kOpenTime);

    chestType_ = chestType;
    const auto& sprites =
        bootstrap_.GetChestSpritePack(chestType, chestType == ChestType::Building ? 0 : chestId).sprites;
    Set(pictures_, QStringList(sprites.begin(), sprites.end()));
    Set(isOpened_, false);
    // An opening still running from an earlier call would go on changing the scale reset below.
    opening_.Stop();
    chest_.SetScale(1);
    opening_ = active_.Play(Opening().SetClock(Clock::Real));
}

void OpenChestPopup::Close() {
    const bool wasShowing = IsActive();
    RewardPopup::Close();
    // The base may leave the popup active, so the building events go out only when this call
    // really closed it; a repeated Close sends none.
    if (!wasShowing || IsActive() || chestType_ != ChestType::Building)
        return;
    bus_.Broadcast(BuildingFeatureActiveNextArtEvent{}, "Close");
    bus_.Broadcast(BuildingFeatureActiveScrollRectSwipeEvent{.status = true, .surfToPageOne = true}, "Close");
}

Tween OpenChestPopup::Opening() {
    constexpr double kCrouchTime = 0.25;
    constexpr double kRattleTime = 0.9;
    // The swing widens with `t`, up to 9 degrees, and the last step sets the chest upright.
    const auto rattle = [this](float t) { chest_.SetRotation(t < 1 ? 9 * t * std::sin(t * 38) : 0); };
    // The wait takes 0.35 s, the rattle ends at 1.25 and the crouch at 1.5, when the picture
    // changes.
    return Tween()
        .AppendInterval(kOpenTime - kCrouchTime - kRattleTime)
        .Append(Tween(kRattleTime, rattle).SetEase(Ease::Linear))
        .Append(chest_.ScaleTo({1.18f, 0.8f}, kCrouchTime))
        .AppendCallback([this] {
            Set(isOpened_, true);
            view_.sound.PlayCoinDisplaying();
        })
        .Append(chest_.ScaleTo(1, 0.6).SetEase(Ease::OutElastic));
}

} // namespace brivane
