/*
 * Pays out a win streak's bonus moves and dice, either at once or at the end of a short show. The
 * show pops the top display in, dims the board, waits, then starts one flight per move or dice
 * reward on the stage's scope, a frame apart. Each flight ends in the same Apply that the direct
 * path uses, so a caller should take one path or the other, not both.
 */
#include "level/showup/WinStreakRewardShowUpAnim.h"

#include "engine/Scope.h"
#include "framework/ui/Landmarks.h"
#include "level/dice/DiceController.h"
#include "level/stage/BoardCamera.h"
#include "level/stage/LevelStage.h"
#include "level/winstreak/WinStreakController.h"

namespace brivane {

using enum WinStreakRewardType;

namespace {

constexpr double kScaleIn = 0.35;
constexpr double kPause = 0.25;
constexpr double kJump = 0.35;
constexpr float kGiftSpacing = 420;

} // namespace

WinStreakRewardShowUpAnim::WinStreakRewardShowUpAnim(const LevelStage& stage, DiceController& dice,
                                                     WinStreakController& winStreak)
    : ViewModel(stage.view), stage_(stage), dice_(dice), winStreak_(winStreak) {
    Hide();
}

Routine WinStreakRewardShowUpAnim::IEWinStreakShowUp(Node& top) {
    top.SetScale(0);
    stage_.scope.Play(top.ScaleTo(1, 0.35).SetEase(Ease::OutBack));
    stage_.scope.Play(shadow_.FadeTo(0.75f, 0.025));
    co_await IEShow();
    stage_.scope.Play(shadow_.FadeTo(0, 0.35));
    // Outlasts the 0.35 s fade, so the shadow is gone before the caller resumes.
    co_await Seconds(0.4);
}

void WinStreakRewardShowUpAnim::Hide() {
    shadow_.SetOpacity(0);
    moveGift_.SetActive(false);
    diceGift_.SetActive(false);
}

void WinStreakRewardShowUpAnim::AddWinStreakRewardDirectly() {
    for (const WinStreakRewardElement& reward : winStreak_.CurrentRewards())
        Apply(reward);
}

Routine WinStreakRewardShowUpAnim::IEShow() {
    co_await Seconds(0.4);
    std::vector<WinStreakRewardElement> gifts;
    for (const WinStreakRewardElement& reward : winStreak_.CurrentRewards())
        if (reward.TypeReward == BONUS_MOVE || reward.TypeReward == BONUS_DICE)
            gifts.push_back(reward);
    if (gifts.empty())
        co_return;

    // Centres the row on zero: two gifts start at -210 and 210, a single one at 0. The empty case
    // has to return earlier, because size() is unsigned and size() - 1 would wrap round.
    Vec2 start(-kGiftSpacing * static_cast<float>(gifts.size() - 1) / 2, 0);
    for (const WinStreakRewardElement& gift : gifts) {
        co_await NextFrame();
        stage_.scope.Start(IEFlyGift(gift, start));
        start.x += kGiftSpacing;
    }
    // The flights run on the scope and are not awaited, so this waits for the last one by its
    // length: 0.35 + 0.25 + 0.35 = 0.95 s.
    co_await Seconds(kScaleIn + kPause + kJump);
}

// Takes the reward by value, so the running coroutine keeps its own copy after the caller's loop
// has moved on.
Routine WinStreakRewardShowUpAnim::IEFlyGift(WinStreakRewardElement reward, Vec2 start) {
    const bool isMoves = reward.TypeReward == BONUS_MOVE;
    WinStreakGift& gift = isMoves ? moveGift_ : diceGift_;
    gift.SetAmount(reward.Amount);
    gift.SetPosition(start);
    gift.SetScale(0);
    gift.SetActive(true);

    const Vec2 target = view_.landmarks.PositionOf(isMoves ? "levelMoves" : "levelDice");
    const Vec2 lift(0, stage_.camera.Unit());
    Tween flight;
    flight.Append(gift.ScaleTo(1, kScaleIn).SetEase(Ease::OutBack))
        .AppendInterval(kPause)
        .Append(gift.MoveAlongBezier(start + lift, target + lift, target, kJump).SetEase(Ease::OutSine))
        .Join(gift.ScaleTo(0, kJump).SetEase(Ease::InExpo));
    co_await flight;
    gift.SetActive(false);
    // Only now, with the gift shrunk away at its counter, does the reward count.
    Apply(reward);
}

void WinStreakRewardShowUpAnim::Apply(WinStreakRewardElement reward) {
    if (reward.TypeReward == BONUS_MOVE)
        BonusMoves(reward.Amount);
    else if (reward.TypeReward == BONUS_DICE)
        dice_.CollectDice(reward.Amount * BrivaneConstant::MAX_DICE_FILL);
}

} // namespace brivane
