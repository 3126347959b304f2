/*
 * Collects dice points during a level and turns them into coins after a win. Points update the
 * panel and queue a popup, and a single routine works through that queue. At the end each full die
 * drops into a free column, breaks, and releases as many coins as its face shows. These steps run
 * as separate routines in the stage's scope, so dice and coins overlap, and a coin is counted only
 * when it lands.
 */
#include "level/dice/DiceController.h"

#include "board/rules/ShiftStrategy.h"
#include "framework/effects/VFXController.h"
#include "framework/sound/SoundController.h"
#include "framework/utils/ListUtils.h"
#include "level/board/BoardController.h"
#include "level/dice/ItemDiceOnBoard.h"
#include "level/stage/BoardCamera.h"
#include "level/stage/InGameFxController.h"
#include "level/stage/LevelStage.h"
#include "level/stage/PropLayer.h"

namespace brivane {

namespace {

const PropLook kCoin{.art = "Icons/coin", .size = {0.7, 0.7}, .z = 1};
const Burst kDiceBreak{{
    {.art = "art/tools/smoke", .count = 4, .size = 0.6f, .speed = 1.6f},
    {.art = "art/dice/shard",
     .count = 7,
     .size = 0.36f,
     .speed = 5,
     .gravity = 14,
     .spin = 500,
     .seconds = 0.8f},
}};
const Burst kCollectCoin{{{.art = "art/kit/sparkle", .count = 6, .size = 0.3f, .speed = 3}}};

} // namespace

Tween FxArchiveDice::Show(int amount, double seconds) {
    text_ = QString("+%1").arg(amount);
    emit textChanged();
    SetOpacity(1);
    // They can come 0.1 s apart. At an even speed each keeps the distance it had from the last, more than
    // its own height, where an easing that slows down would pile them up at the end of the way.
    constexpr float kSpeed = 560;
    // All the movement falls in the first half: for 1 s the text travels 280 units in 0.5 s while
    // fading out. Texts 0.1 s apart stay 56 units apart.
    const double shown = seconds / 2;
    return Tween()
        .Append(MoveYTo(-kSpeed * static_cast<float>(shown), shown).SetEase(Ease::Linear))
        .Join(FadeTo(0, shown).SetEase(Ease::InQuad));
}

DiceController::DiceController(const LevelStage& stage, BoardController& board)
    : stage_(stage), board_(board), panel_(stage.view), popups_(stage.view.scheduler) {}

void DiceController::Setup() {
    dicePointCollected_ = 0;
    coinCollected_ = 0;
    fxArchiveRequest_.clear();
    timer_ = 0;
    popups_.DespawnAll();
}

void DiceController::CollectDice(int amount) {
    const int from = std::exchange(dicePointCollected_, dicePointCollected_ + amount);
    panel_.UpdateDiceProgress(from, dicePointCollected_);
    fxArchiveRequest_.push_back(amount);
    // A routine already running will reach the new entry by itself; a second one would break the
    // spacing.
    if (!popupTask_.IsRunning())
        popupTask_ = stage_.scope.Start(IEShowPopups());
}

Routine DiceController::IEHandleDiceEndGame() {
    std::vector<Cell> freeCells = board_.GetFreePosForDice();
    if (freeCells.empty())
        co_return;
    Random& random = stage_.random;
    ListUtils::Shuffle(freeCells, random);
    // Integer division: points short of a full die pay nothing.
    const int diceCount = DiceCollected();
    // The row counts coins as they land; starting it at the dice count would make it fall back.
    panel_.SetupRewardCoin(coinCollected_);
    co_await NextFrame();

    // With 4 dice the panel counts 3, 2, 1, 0. When there are more dice than free cells the list
    // starts over, so with 3 cells the fourth die shares the first one's column. Faces run from 1
    // to 6, as the upper bound is excluded.
    for (int i = 0; i < diceCount; ++i) {
        panel_.UpdateDiceCollectedDisplay(diceCount - 1 - i);
        stage_.scope.Start(IERollDice(freeCells[i % freeCells.size()].x, random.Range(1, 7)));
        co_await Seconds(0.1);
    }
    // The rolls are not awaited, so this is a fixed allowance. A last die showing six uses 1.5 s
    // to tumble and up to 0.6 s to release its coins, leaving about 1.4 s for the final flight.
    co_await Seconds(3.5);
}

Routine DiceController::IEShowPopups() {
    constexpr double kGap = 0.1;
    constexpr double kLifeTime = 1;
    while (!fxArchiveRequest_.empty()) {
        // Zero after `Setup`, so the first popup comes at once; from then on each waits 0.1 s,
        // even when the queue had run dry.
        co_await Seconds(timer_);
        FxArchiveDice& popup = popups_.Spawn();
        stage_.scope.Play(popup.Show(fxArchiveRequest_.front(), kLifeTime));
        popups_.DespawnAfter(popup, kLifeTime);
        fxArchiveRequest_.pop_front();
        timer_ = kGap;
    }
}

Routine DiceController::IERollDice(int column, int face) {
    ViewBoard& board = board_.GetViewBoard();
    // The scene owns the item, which therefore still fills its slot when this routine and its die
    // prop are gone.
    ItemDiceOnBoard& item = board_.Scene().Keep(std::make_unique<ItemDiceOnBoard>(board_));
    // Rows count from 0, so this is one row above the top one.
    item.SetPosition(board.GetWorldPosition(column, board.BoardSizeY()));
    const PropHandle die = stage_.props.Spawn({QString("art/dice/face_%1").arg(face), {0.98, 0.98}}, {});
    // The item does the falling and the prop copies its place, which leaves the prop free to turn
    // and scale.
    die->Follow(item);
    if (!board.FillAtRow(column, item)) {
        // It waits above the full column, and pays nothing.
        co_await Seconds(3);
        co_return;
    }

    const int rows = ShiftStrategy::TryShiftDownItemsAt(board, column, true);
    // Neighbouring columns tumble in opposite directions. The turn lasts one row longer than the
    // fall: 4 rows take 5 units of time.
    die->SetRotation(column % 2 == 0 ? 270 : -270);
    Tween tumble;
    tumble.Append(die->RotateTo(0, (rows + 1) * BrivaneConstant::ITEM_SHIFT_DOWN_DURATION_PER_UNIT))
        .Append(die->PunchScale({0.2f, -0.25f}, 0.35))
        .Insert(1.2, die->ScaleTo(1.2f, 0.3).SetEase(Ease::InBack));
    stage_.scope.Play(tumble);
    // Matches the tumble, whose final swelling starts at 1.2 s and lasts 0.3 s.
    co_await RealSeconds(1.5);

    stage_.view.sound.PlayDiceBreaking();
    stage_.fx.PlayFxOneShot(kDiceBreak, die->Position());
    // Runs in the stage's scope with a copied position, since the die disappears when this routine
    // returns.
    stage_.scope.Start(IEPlayFxCoin(face, die->Position()));
}

Routine DiceController::IEPlayFxCoin(int amount, Vec2 startPos) {
    Random& random = stage_.decorationRandom;
    for (int i = 0; i < amount; ++i) {
        co_await Seconds(random.Range(0.05f, 0.1f));
        // Every third coin sparkles, so a six gives two sparkles, on the first and fourth coins.
        stage_.scope.Start(IEFlyCoin(startPos + InsideUnitCircle(random) * 0.5f, i % 3 == 0));
    }
}

Routine DiceController::IEFlyCoin(Vec2 startPos, bool isPlayFx) {
    const Vec2 endPos = stage_.camera.LandmarkToWorld("levelReward", {0, kStageSize.y * 0.4f});
    // The time grows with the distance: 10 units take 0.85 s.
    const double duration = Distance(startPos, endPos) * 0.085;
    const PropHandle coin = stage_.props.Spawn(kCoin, startPos);
    coin->SetRotation(stage_.decorationRandom.Range(-180.f, 180.f));
    stage_.scope.Play(coin->RotateTo(0, duration * 0.25).SetEase(Ease::InBack));
    stage_.scope.Play(coin->ScaleTo(0.85f, duration).SetEase(Ease::InQuad));
    co_await coin->MoveAlongBezier(startPos - kUp, endPos - kUp * 3, endPos, duration).SetEase(Ease::InQuart);

    panel_.UpdateDiceRewardDisplay(++coinCollected_);
    // Raised after the count, so a listener already reads the new total.
    CoinLanded();
    if (isPlayFx)
        stage_.fx.PlayFxOneShot(kCollectCoin, endPos);
    stage_.view.sound.PlayCoinReceive();
}

} // namespace brivane
